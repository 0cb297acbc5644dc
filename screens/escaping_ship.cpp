// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The escaping ship between waves.
#include "screens/escaping_ship.h"

#include <cmath>

#include "hostiles/course.h"
#include "render/fixed_point.h"
#include "render/shape_library.h"

namespace {

constexpr int32_t acceleration = 0x8000;  // half a world unit per tick, every tick

}  // namespace

EscapingShip::EscapingShip(World& w, int32_t startX, int32_t startY)
    : GameObject(w, segmentOf(ShapeId::EscapeShip), startX, startY, 0, 1, 1),
      rotation(0),
      exactX(exactUnits(startX)),
      exactY(exactUnits(startY)),
      heading(gameRandom(w, 6283) / 1000.0) {
  rotation = rotationFromHeading(heading);
  draw();
}

EscapingShip::~EscapingShip() { retire(); }

void EscapingShip::tick() {
  eraseIfDrawn();
  speed += acceleration;
  exactX += fx::truncate(speed * std::cos(heading));
  exactY += fx::truncate(speed * std::sin(heading));
  x = wholeUnits(exactX);
  y = wholeUnits(exactY);
  if (outsideField(x, y)) {
    dead = true;
    return;
  }
  draw();
}

void EscapingShip::draw() {
  if (!drawn) matrix = placementMatrix(x, y, fx::one, rotation);
  // The shape carries its own colours.
  drawSegmentWithMatrix();
}
