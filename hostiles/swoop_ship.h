// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The swoop ship: its turn widens every tick, so it spirals in, swings round and flies out,
// firing at the planet while it is near.
#pragma once

#include "hostiles/hostile_count.h"
#include "hostiles/hostile_kind.h"
#include "hostiles/spiral_course.h"

class SwoopShip final : public SpiralHostile {
 public:
  SwoopShip(World& w, int32_t startX, int32_t startY, int32_t firingChance);
  ~SwoopShip() override;
  void tick() override;
  void draw() override;

  int32_t rotation = 0;
  int32_t fireChance;

 private:
  HostileCounter counter_{world()};
};

extern const HostileKind swoopShipKind;
