// The three spark bursts: a shared dot shape drawn growing, turned and fading out.
#include "screens/spark_burst.h"

#include "render/shape_library.h"

const uint32_t sparklePalette[10] = {
    0xFFFF00, 0xBFFF00, 0x3FBFFF, 0xBFBFFF, 0xBF7FFF, 0xFF00FF, 0xFF00BF, 0xFF0000, 0xFFBF00, 0xBFBFBF,
};

namespace {

// What sets the kinds apart, one row each.
struct BurstKind {
  int32_t life;       // the age at which the burst dies
  int scaleShift;     // the scale at age a is a shifted left by this (16.16)
  uint32_t fadeStep;  // taken from each colour byte per tick; never reaches below zero
};

// clang-format off
constexpr BurstKind largeBurst  = {64, 10, 0x020202};
constexpr BurstKind mediumBurst = {30, 12, 0x030303};
constexpr BurstKind smallBurst  = {20, 12, 0x070707};
// clang-format on

Matrix burstMatrix(const BurstKind& kind, int32_t age, int32_t angle, int32_t x, int32_t y) {
  Matrix m = identityMatrix;
  m.m11 = m.m22 = age << kind.scaleShift;
  rotateMatrix(m, angle);
  m.m31 += x;
  m.m32 += y;
  return m;
}

// The burst's tick; returns false once it has died (and so must not be drawn again).
bool ageBurst(const BurstKind& kind, GameObject& burst, uint32_t& colour) {
  if (burst.phase == kind.life) {
    burst.dead = 1;
    return false;
  }
  colour -= kind.fadeStep;
  ++burst.phase;
  return true;
}

int32_t randomAngle() { return static_cast<int32_t>(gameRandom(360)) << 16; }

}  // namespace

// ---- LargeSparkBurst

LargeSparkBurst::LargeSparkBurst(int32_t x, int32_t y)
    : GameObject(static_cast<int32_t>(ShapeId::SparksLarge), x, y, 0, 1, 1), angle(randomAngle()) {
  draw();
  addToObjectList(this);
}

LargeSparkBurst::~LargeSparkBurst() { retire(); }

void LargeSparkBurst::tick() {
  eraseIfDrawn();
  if (ageBurst(largeBurst, *this, colour)) draw();
}

void LargeSparkBurst::draw() {
  if (!drawn) matrix = burstMatrix(largeBurst, phase, angle, x, y);
  drawSegmentWithMatrix(colour);
}

// ---- MediumSparkBurst

MediumSparkBurst::MediumSparkBurst(int32_t x, int32_t y)
    : GameObject(static_cast<int32_t>(ShapeId::SparksMedium), x, y, 0, 1, 1), angle(randomAngle()) {
  draw();
  addToObjectList(this);
}

MediumSparkBurst::~MediumSparkBurst() { retire(); }

void MediumSparkBurst::tick() {
  eraseIfDrawn();
  if (ageBurst(mediumBurst, *this, colour)) draw();
}

void MediumSparkBurst::draw() {
  if (!drawn) matrix = burstMatrix(mediumBurst, phase, angle, x, y);
  drawSegmentWithMatrix(colour);
}

// ---- SmallSparkBurst

SmallSparkBurst::SmallSparkBurst(int32_t x, int32_t y)
    : GameObject(static_cast<int32_t>(ShapeId::SparksSmall), x, y, 0, 1, 1), angle(randomAngle()) {
  draw();
  addToObjectList(this);
}

SmallSparkBurst::~SmallSparkBurst() { retire(); }

void SmallSparkBurst::tick() {
  eraseIfDrawn();
  if (ageBurst(smallBurst, *this, colour)) draw();
}

void SmallSparkBurst::draw() {
  if (!drawn) matrix = burstMatrix(smallBurst, phase, angle, x, y);
  drawSegmentWithMatrix(colour);
}
