// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A test fixture with an empty world on the game surface at a chosen window size, and pixel checks.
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
#include "tests/support/recording_window.h"
#include "world/blast.h"
#include "world/game_object.h"
#include "world/status_display.h"
#include "world/text_objects.h"

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test decides what the states do; the world's own objects are what is under test.
    testWorld.states = &states;
    if (!shapesBuilt) buildShapeLibrary(gameSurface(), randomOf(world()));
    testWorld.randomSeed = 0x5EED1234;
    useWindowSize(5);
    window.clear();
  }

  void TearDown() override {
    if (world().paused) endPause(world());
    clearWorld(world());
  }

  // The client area of window size n, black, with its view.
  static void useWindowSize(int n) {
    gameSurface().resize(100 * n, 100 * n + 2);
    resetViewTransform(gameSurface());
    gameSurface().fillBlack();
    world().repaintPending = false;
  }

  static Point toPixel(Point world) {
    return transformPoint(viewTransformFor(playfieldWindowSize(gameSurface())), world);
  }

  static int litPixels() {
    const auto& pixels = gameSurface().backBuffer();
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; }));
  }

  static bool surfaceIsBlack() { return litPixels() == 0; }

  // Draws every object that is on the screen once more: what is left afterwards does not belong
  // to any live object's current image.
  static void eraseLiveObjects() {
    for (GameObject* obj = world().objectList; obj; obj = obj->nextObject)
      if (obj->drawn) obj->draw();
  }

  static int countObjects() {
    int n = 0;
    for (GameObject* obj = world().objectList; obj; obj = obj->nextObject) ++n;
    return n;
  }

  // A fresh world for each test, current while it runs; its state table starts empty.
  World testWorld;
  ScopedWorld useTestWorld{testWorld};
  StateTable states{};
  RecordingWindow window;
};
