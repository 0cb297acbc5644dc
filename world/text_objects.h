// The text objects of the playfield, each drawing a stroke-font segment that it owns.
#pragma once

#include <cstdint>

#include "world/game_object.h"

class BlinkingText final : public GameObject {
 public:
  BlinkingText(int32_t segmentId, const char* text, uint32_t colour, int32_t y, int32_t scale,
               int32_t lastAge);
  ~BlinkingText() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  int32_t scale;
  int32_t lastAge;
  uint32_t colour;
};

// A short-lived text in a new colour of `sparklePalette` each tick; its segment comes from the pool.
class SparkleText final : public GameObject {
 public:
  SparkleText(const char* text, int32_t x, int32_t y, int32_t scale, int32_t ticksLeft);
  ~SparkleText() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  int32_t scale;
  int32_t ticksLeft;
  uint32_t colour;
};

class FadingText final : public GameObject {
 public:
  FadingText(int32_t segmentId, const char* text, uint32_t colour, int32_t y, int32_t scale,
             int32_t ticksLeft);
  ~FadingText() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  int32_t scale;
  int32_t ticksLeft;
  uint32_t colour;
};

class CenteredText final : public GameObject {
 public:
  CenteredText(int32_t segmentId, const char* text, uint32_t colour, int32_t y, int32_t scale);
  ~CenteredText() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  int32_t scale;
  uint32_t colour;
};

class PlacedText final : public GameObject {
 public:
  PlacedText(int32_t segmentId, const char* text, uint32_t colour, int32_t x, int32_t y, int32_t scale);
  ~PlacedText() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  int32_t scale;
  uint32_t colour;
};

// Segment ids 60..79, handed out in turn to SparkleText objects.
extern int32_t popupSegmentPool;
