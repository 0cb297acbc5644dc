// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Screen tests that follow the view: each invalidation is answered between ticks the way the
// window's paint handler answers it, by asking the next tick for a full repaint.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/screens/screen_fixture.h"

class AttractTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    world().repaintPending = false;
    surface().fillBlack();
  }

  // One tick, then the paint that its invalidations lead to.
  void tickPainting() {
    const int before = window.recorder.invalidations();
    runGameTick(world());
    if (window.recorder.invalidations() != before) world().repaintPending = true;
  }

  void runPainting(int n) {
    for (int i = 0; i < n; ++i) tickPainting();
  }

  int litPixels() {
    const auto& pixels = surface().backBuffer();
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; }));
  }

  // Whether the screen holds exactly the live objects' images: erasing them all leaves it black.
  // They are drawn again afterwards, so the scene goes on unchanged.
  bool onlyLiveObjectsDrawn() {
    std::vector<GameObject*> shown;
    for (GameObject* obj = world().objectList; obj; obj = obj->nextObject)
      if (obj->drawn) shown.push_back(obj);
    for (GameObject* obj : shown) obj->draw();
    const bool black = litPixels() == 0;
    for (GameObject* obj : shown) obj->draw();
    return black;
  }
};
