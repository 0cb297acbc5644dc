// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The shield ring around the planet; its grey level and percentage show its strength.
#pragma once

#include "world/game_object.h"

// A shield at full strength; it never holds more.
inline constexpr int32_t fullShieldStrength = 100;

class Shield final : public GameObject {
 public:
  static constexpr ObjectGroup listGroup = ObjectGroup::Defense;
  Shield(World& w, int32_t startX, int32_t startY, int32_t initialStrength);
  ~Shield() override;
  void tick() override;
  void draw() override;
  void collide(GameObject* other) override;
  // Gives the shield strength back (from an energy pack), capped at 100.
  void addShield(int32_t amount);
  uint32_t colour = 0;
};
