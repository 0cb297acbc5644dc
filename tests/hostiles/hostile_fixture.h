// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A clean world for the hostile tests, with helpers to predict and count random draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game_thread.h"
#include "hostiles/hostile_count.h"
#include "hostiles/wave_parameters.h"
#include "tests/support/game_fixture.h"
#include "tests/support/objects_of.h"
#include "tests/support/recording_window.h"
#include "world/game_object.h"
#include "world/status_display.h"

// What the next draws will be, without taking them.
inline std::vector<uint32_t> peekRandom(World& w, std::initializer_list<uint32_t> ranges) {
  const uint32_t saved = w.randomSeed;
  std::vector<uint32_t> values;
  for (uint32_t n : ranges) values.push_back(gameRandom(w, n));
  w.randomSeed = saved;
  return values;
}

// How many draws took the generator from `before` to the current seed (-1: not within `limit`).
inline int drawsSince(World& w, uint32_t before, int limit = 100000) {
  uint32_t seed = w.randomSeed;
  w.randomSeed = before;
  int count = 0;
  while (w.randomSeed != seed && count <= limit) {
    gameRandom(w, 1);
    ++count;
  }
  w.randomSeed = seed;
  return count > limit ? -1 : count;
}

class HostileTest : public GameTest {
 protected:
  void SetUp() override {
    testWorld.randomSeed = 0x5EED1234;
    enterState(world(), GameState::Playing);
    testWorld.waveNumber = 1;
    testWorld.wave.speedLevel = 15;
    testWorld.wave.toughnessLevel = 5;
    testWorld.wave.fireChance = 30;
    testWorld.wave.maxHostiles = 2;
  }
  void TearDown() override {
    clearWorld(world());
    EXPECT_EQ(world().liveHostileCount, 0) << "every launched object's destructor lowers the count";
  }

  int hostileListLength() {
    int n = 0;
    for (GameObject* obj = world().hostileList; obj; obj = obj->nextInGroup) ++n;
    return n;
  }

  int soundsPosted(int id) const {
    int n = 0;
    for (const auto& c : window.calls())
      if (c.request == RecordingWindow::PlaySound && c.sound == id) ++n;
    return n;
  }

  // A fresh world for each test.
  World& testWorld = world();
  RecordingWindow window{surface()};
};

// Destroys whatever it touches, as a blast of unlimited power would, without scoring.
class StrikingObject final : public GameObject {
 public:
  static constexpr ObjectGroup listGroup = ObjectGroup::Defense;
  StrikingObject(World& w, int32_t startX, int32_t startY, int32_t hitRadius)
      : GameObject(w, 0, startX, startY, hitRadius, 1, 1) {}
  ~StrikingObject() override { retire(); }
  void tick() override {}
  void draw() override { drawn = !drawn; }
  void collide(GameObject* other) override {
    if (other && !other->dead) other->collide(this);
  }
};
