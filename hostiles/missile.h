// The missile that firing hostiles launch at the planet, and the firing itself.
#pragma once

#include "hostiles/hostile.h"

class Missile final : public Hostile {
 public:
  Missile(int32_t x, int32_t y);
  ~Missile() override;
  void tick() override;
  void draw() override;
  void collide(GameObject* other) override;

  int32_t velocityX;
  int32_t velocityY;
  int32_t exactX;
  int32_t exactY;
  int32_t speed = 20;
  double heading;
};

// Posts the launch sound, then makes a missile at the firer's position (the sound is heard
// even when no missile can be allocated).
void fireMissile(const GameObject& firer);
