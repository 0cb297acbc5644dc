// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The background stars, built afresh into their own segment for each game.
#pragma once

#include "world/game_object.h"

class Starfield final : public GameObject {
 public:
  explicit Starfield(World& w);
  ~Starfield() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  uint32_t colour = 0xBFBFFF;
};
