// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The planet at the centre of the playfield.
#pragma once

#include "world/game_object.h"

class Planet final : public GameObject {
 public:
  static constexpr ObjectGroup listGroup = ObjectGroup::Defense;
  Planet(World& w, int32_t startX, int32_t startY);
  ~Planet() override;
  void tick() override;
  void draw() override;
  void collide(GameObject* other) override;
};
