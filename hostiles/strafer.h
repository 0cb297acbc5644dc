// The strafer: flies a line that passes beside the planet, firing while it is near.
#pragma once

#include "hostiles/hostile.h"
#include "hostiles/hostile_count.h"

class Strafer final : public Hostile {
 public:
  Strafer(int32_t x, int32_t y, int32_t fireChance);
  ~Strafer() override;
  void tick() override;
  void draw() override;
  void collide(GameObject* other) override;

  int32_t rotation;
  int32_t velocityX;
  int32_t velocityY;
  int32_t exactX;
  int32_t exactY;
  int32_t speed;
  int32_t fireChance;
  double heading;

 private:
  HostileCounter counter_;
};
