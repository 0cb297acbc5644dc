// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The sniper: brakes on its way in, fires once when it halts, then backs away ever faster.
#pragma once

#include "hostiles/hostile.h"
#include "hostiles/hostile_count.h"
#include "hostiles/hostile_kind.h"

class Sniper final : public Hostile {
 public:
  // `phase` while it approaches, and once it has fired.
  static constexpr int32_t approaching = 2;
  static constexpr int32_t retreating = 5;

  Sniper(World& w, int32_t startX, int32_t startY);
  ~Sniper() override;
  void tick() override;
  void draw() override;

  int32_t rotation;
  int32_t exactX;
  int32_t exactY;
  int32_t speed;  // 16.16 units per tick; goes below zero as it backs away
  int32_t brake;  // 16.16 per tick
  double heading;

 private:
  HostileCounter counter_{world()};
};

extern const HostileKind sniperKind;
