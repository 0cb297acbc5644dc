// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The player's blast and firing it from a click.
#pragma once

#include <cstdint>

#include "world/game_object.h"

class Blast final : public GameObject {
 public:
  static constexpr ObjectGroup listGroup = ObjectGroup::Defense;
  Blast(World& w, int32_t startX, int32_t startY);
  ~Blast() override;
  void tick() override;
  void draw() override;
  void collide(GameObject* other) override;
};

// Button 1 went down at a window pixel (x, y from the bottom-left): fires when the game allows it.
// Nothing is fired while a replay plays.
void fireBlast(World& w, Point pixel);
// A blast at a place in world units, for a caller that holds the game mutex: set off when a wave
// is in play and fewer than four blasts are alive; true when it was.
bool setOffBlast(World& w, Point at);
