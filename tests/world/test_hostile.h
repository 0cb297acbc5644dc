// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A plain hostile for tests: it sits or drifts, and when destroyed marks itself dead and
// leaves a small spark burst, as the real hostiles do.
#pragma once

#include <new>

#include "render/shape_library.h"
#include "world/game_object.h"
#include "world/spark_burst.h"

class TestHostile final : public GameObject {
 public:
  static constexpr ObjectGroup listGroup = ObjectGroup::Hostile;
  TestHostile(World& w, int32_t startX, int32_t startY, int32_t initialStrength, int32_t hitRadius = 20,
              int32_t pointsWorth = 50)
      : GameObject(w, static_cast<int32_t>(ShapeId::Asteroid), startX, startY, hitRadius, initialStrength,
                   1) {
    points = pointsWorth;
  }
  ~TestHostile() override { retire(); }

  void tick() override {
    eraseIfDrawn();
    x += dx;
    y += dy;
    if (x < -1600 || x > 1600 || y < -1600 || y > 1600) {
      dead = true;
      return;
    }
    draw();
  }
  void draw() override {
    if (!drawn) {
      matrix = identityMatrix;
      matrix.m31 = x;
      matrix.m32 = y;
    }
    drawSegmentWithMatrix();
  }
  void collide(GameObject* other) override {
    ++destroyedBy;
    if (destroyedCount) ++*destroyedCount;
    lastOther = other;
    dead = true;
    if (leavesBurst) makeObject<SmallSparkBurst>(world(), x, y);
  }

  int32_t dx = 0;
  int32_t dy = 0;
  bool leavesBurst = true;
  int destroyedBy = 0;
  // Counts past the hostile's deletion, which follows in the same tick when a pass destroys it.
  int* destroyedCount = nullptr;
  GameObject* lastOther = nullptr;
};
