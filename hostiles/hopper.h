// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The hopper: waits, glides to a random point near the planet, fires on arrival, and again.
#pragma once

#include "hostiles/hostile.h"
#include "hostiles/hostile_count.h"
#include "hostiles/hostile_kind.h"

class Hopper final : public Hostile {
 public:
  Hopper(World& w, int32_t startX, int32_t startY);
  ~Hopper() override;
  void tick() override;
  void draw() override;
  // Chooses the next point, the steps and the velocity to reach it, and the wait before.
  void pickHopTarget();

  int32_t rotation = 0;
  int32_t velocityX = 0;
  int32_t velocityY = 0;
  int32_t exactX;
  int32_t exactY;
  int32_t speed;
  int32_t stepsLeft = 0;
  int32_t waitTicks = 0;

 private:
  HostileCounter counter_{world()};
};

extern const HostileKind hopperKind;
