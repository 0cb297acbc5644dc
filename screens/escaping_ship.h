// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The ship that leaves the planet between waves, speeding up along a random heading.
#pragma once

#include <cstdint>

#include "world/game_object.h"

class EscapingShip final : public GameObject {
 public:
  EscapingShip(World& w, int32_t startX, int32_t startY);
  ~EscapingShip() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}

  int32_t rotation;  // 16.16 degrees
  int32_t exactX;    // 16.16 world units; x and y are the integer parts
  int32_t exactY;
  int32_t speed = 0;  // 16.16 world units per tick
  double heading;     // radians
};
