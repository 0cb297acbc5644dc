// The dive ship: flies straight at the planet.
#pragma once

#include "hostiles/hostile.h"
#include "hostiles/hostile_count.h"

class DiveShip final : public Hostile {
 public:
  DiveShip(int32_t x, int32_t y);
  ~DiveShip() override;
  void tick() override;
  void draw() override;
  void collide(GameObject* other) override;

  int32_t rotation;
  int32_t velocityX;
  int32_t velocityY;
  int32_t exactX;
  int32_t exactY;
  int32_t speed;
  double heading;

 private:
  HostileCounter counter_;
};
