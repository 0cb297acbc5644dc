// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A test fixture with an empty world of its own at a chosen window size, and pixel checks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/game_control.h"
#include "core/game_thread.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_window.h"
#include "world/blast.h"
#include "world/game_object.h"
#include "world/status_display.h"
#include "world/text_objects.h"

class WorldTest : public GameTest {
 protected:
  void SetUp() override {
    // Each test decides what the states do; the world's own objects are what is under test.
    testWorld.states = &states;
    buildShapeLibrary(surface(), randomOf(world()));
    testWorld.randomSeed = 0x5EED1234;
    useWindowSize(5);
    window.clear();
  }

  void TearDown() override {
    if (world().paused) endPause(world());
    clearWorld(world());
  }

  // The client area of window size n, black, with its view.
  void useWindowSize(int n) {
    surface().resize(100 * n, 100 * n + 2);
    resetViewTransform(surface());
    surface().fillBlack();
    world().repaintPending = false;
  }

  Point toPixel(Point world) {
    return transformPoint(viewTransformFor(playfieldWindowSize(surface())), world);
  }

  int litPixels() {
    const auto& pixels = surface().backBuffer();
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; }));
  }

  bool surfaceIsBlack() { return litPixels() == 0; }

  // Draws every object that is on the screen once more: what is left afterwards does not belong
  // to any live object's current image.
  void eraseLiveObjects() {
    for (GameObject* obj = world().objectList; obj; obj = obj->nextObject)
      if (obj->drawn) obj->draw();
  }

  int countObjects() {
    int n = 0;
    for (GameObject* obj = world().objectList; obj; obj = obj->nextObject) ++n;
    return n;
  }

  // A fresh world for each test; its state table starts empty.
  World& testWorld = world();
  StateTable states{};
  RecordingWindow window{surface()};
};
