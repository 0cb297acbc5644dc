// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The dive ship: flies straight at the planet.
#pragma once

#include "hostiles/hostile_count.h"
#include "hostiles/hostile_kind.h"
#include "hostiles/straight_course.h"

class DiveShip final : public StraightFlyer {
 public:
  DiveShip(World& w, int32_t startX, int32_t startY);
  ~DiveShip() override;
  void draw() override;

  int32_t rotation;

 private:
  HostileCounter counter_{world()};
};

extern const HostileKind diveShipKind;
