// Explosion effects: a shared dot shape drawn growing, turned and fading.
#pragma once

#include <cstdint>

#include "core/game_object.h"

// Constructing a burst draws it and puts it on the object list; each tick then erases and redraws
// it until `phase` reaches its kind's life and it marks itself dead.
extern const uint32_t sparklePalette[10];

class LargeSparkBurst final : public GameObject {
 public:
  LargeSparkBurst(int32_t x, int32_t y);
  ~LargeSparkBurst() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  // Degrees in 16.16, picked once at construction, so the burst grows without spinning.
  int32_t angle;
  uint32_t colour = 0xFFFFFF;
};

class MediumSparkBurst final : public GameObject {
 public:
  MediumSparkBurst(int32_t x, int32_t y);
  ~MediumSparkBurst() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  int32_t angle;
  uint32_t colour = 0xFFFFFF;
};

class SmallSparkBurst final : public GameObject {
 public:
  SmallSparkBurst(int32_t x, int32_t y);
  ~SmallSparkBurst() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  int32_t angle;
  // Twenty steps of 0x070707 take white down to 0x737373.
  uint32_t colour = 0xFFFFFF;
};
