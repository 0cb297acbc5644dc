// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The spiral step and the choice of side.
#include "hostiles/spiral_course.h"

#include "hostiles/course.h"

SpiralHostile::SpiralHostile(int32_t segmentId, int32_t x, int32_t y, int32_t radius, int32_t strength,
                             int32_t speed)
    : Hostile(segmentId, x, y, radius, strength, 1),
      exactX(exactUnits(x)),
      exactY(exactUnits(y)),
      speed(speed) {}

void SpiralHostile::spiralStep() {
  // Aimed from the whole-unit position, so objects on the same point steer alike.
  heading = directionToPlanet(x, y) + turnAngle;
  const Velocity v = velocityFromHeading(heading, speed);
  velocityX = v.x;
  velocityY = v.y;
  moveBy(exactX, exactY, velocityX, velocityY);
}

void SpiralHostile::chooseSide(double size) { turnAngle = gameRandom(100) < 50 ? size : -size; }
