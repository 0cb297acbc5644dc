// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The asteroid: a large, slow, tough rock on an inward spiral, spinning as it goes.
#pragma once

#include "hostiles/hostile_count.h"
#include "hostiles/hostile_kind.h"
#include "hostiles/spiral_course.h"

class Asteroid final : public SpiralHostile {
 public:
  Asteroid(World& w, int32_t startX, int32_t startY);
  ~Asteroid() override;
  void tick() override;
  void draw() override;
  void collide(GameObject* other) override;

  int32_t rotation = 0;

 private:
  HostileCounter counter_{world()};
};

extern const HostileKind asteroidKind;
