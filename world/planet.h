// The planet at the centre of the playfield.
#pragma once

#include "world/game_object.h"

class Planet final : public GameObject {
 public:
  Planet(int32_t x, int32_t y);
  ~Planet() override;
  void tick() override;
  void draw() override;
  void collide(GameObject* other) override;
};
