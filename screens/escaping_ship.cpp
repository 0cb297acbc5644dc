// The escaping ship between waves.
#include "screens/escaping_ship.h"

#include <cmath>

#include "platform/fixed_point.h"
#include "render/shape_library.h"

namespace {

constexpr int32_t fieldLimit = 1600;
constexpr int32_t acceleration = 0x8000;  // half a world unit per tick, every tick

}  // namespace

EscapingShip::EscapingShip(int32_t x, int32_t y)
    : GameObject(segmentOf(ShapeId::EscapeShip), x, y, 0, 1, 1),
      rotation(0),
      exactX(x * fx::one),
      exactY(y * fx::one),
      heading(gameRandom(6283) / 1000.0) {
  rotation = fx::truncate(heading / 6.2832 * 360) << 16;
  draw();
  addToObjectList(this);
}

EscapingShip::~EscapingShip() { retire(); }

void EscapingShip::tick() {
  eraseIfDrawn();
  speed += acceleration;
  exactX += fx::truncate(speed * std::cos(heading));
  exactY += fx::truncate(speed * std::sin(heading));
  x = fx::shr(exactX, 16);
  y = fx::shr(exactY, 16);
  if (x < -fieldLimit || x > fieldLimit || y < -fieldLimit || y > fieldLimit) {
    dead = 1;
    return;
  }
  draw();
}

void EscapingShip::draw() {
  if (!drawn) {
    matrix = identityMatrix;
    rotateMatrix(matrix, rotation);
    matrix.m31 += x;
    matrix.m32 += y;
  }
  // The shape carries its own colours.
  drawSegmentWithMatrix();
}
