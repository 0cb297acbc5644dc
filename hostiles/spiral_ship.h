// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The spiral ship: a small, fast, fragile ship on the asteroid's inward spiral.
#pragma once

#include "hostiles/hostile_count.h"
#include "hostiles/hostile_kind.h"
#include "hostiles/spiral_course.h"

class SpiralShip final : public SpiralHostile {
 public:
  SpiralShip(World& w, int32_t startX, int32_t startY);
  ~SpiralShip() override;
  void tick() override;
  void draw() override;

  int32_t rotation = 0;

 private:
  HostileCounter counter_{world()};
};

extern const HostileKind spiralShipKind;
