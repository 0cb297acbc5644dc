// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The strafer: flies a line that passes beside the planet, firing while it is near.
#pragma once

#include "hostiles/hostile_count.h"
#include "hostiles/hostile_kind.h"
#include "hostiles/straight_course.h"

class Strafer final : public StraightFlyer {
 public:
  Strafer(World& w, int32_t startX, int32_t startY, int32_t firingChance);
  ~Strafer() override;
  void draw() override;

  int32_t rotation;
  int32_t fireChance;

 private:
  void inFlight() override;
  HostileCounter counter_{world()};
};

extern const HostileKind straferKind;
