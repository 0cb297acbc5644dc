// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The energy pack: a cat's head that drifts in and out again; shooting it gives the shield
// one to three points and shows the gain as a sparkling digit.
#pragma once

#include "hostiles/hostile_count.h"
#include "hostiles/hostile_kind.h"
#include "hostiles/spiral_course.h"

class EnergyPack final : public SpiralHostile {
 public:
  EnergyPack(World& w, int32_t startX, int32_t startY);
  ~EnergyPack() override;
  void tick() override;
  void draw() override;
  void collide(GameObject* other) override;

 private:
  HostileCounter counter_{world()};
};

extern const HostileKind energyPackKind;
