// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The orbiter: spirals in to its orbit radius, then circles the planet the other way, firing.
#pragma once

#include "hostiles/hostile_count.h"
#include "hostiles/hostile_kind.h"
#include "hostiles/spiral_course.h"

class Orbiter final : public SpiralHostile {
 public:
  // `phase` while it spirals in, and once it circles.
  static constexpr int32_t spirallingIn = 1;
  static constexpr int32_t circling = 2;

  Orbiter(World& w, int32_t startX, int32_t startY, int32_t orbitRadius, int32_t firingChance);
  ~Orbiter() override;
  void tick() override;
  void draw() override;

  int32_t rotation = 0;
  int32_t orbitRadiusSquared;
  int32_t fireChance;

 private:
  HostileCounter counter_{world()};
};

extern const HostileKind orbiterKind;
