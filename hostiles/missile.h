// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The missile that firing hostiles launch at the planet, and the firing itself.
#pragma once

#include "hostiles/hostile_kind.h"
#include "hostiles/straight_course.h"

class Missile final : public StraightFlyer {
 public:
  Missile(World& w, int32_t startX, int32_t startY);
  ~Missile() override;
  void draw() override;
};

// Posts the launch sound, then makes a missile at the firer's position (the sound is heard
// even when no missile can be allocated).
void fireMissile(const GameObject& firer);

extern const HostileKind missileKind;
