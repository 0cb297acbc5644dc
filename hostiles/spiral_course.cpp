// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The spiral step and the choice of side.
#include "hostiles/spiral_course.h"

#include "hostiles/course.h"

SpiralHostile::SpiralHostile(World& w, int32_t shapeSegmentId, int32_t startX, int32_t startY,
                             int32_t hitRadius, int32_t initialStrength, int32_t initialSpeed)
    : Hostile(w, shapeSegmentId, startX, startY, hitRadius, initialStrength, 1),
      exactX(exactUnits(startX)),
      exactY(exactUnits(startY)),
      speed(initialSpeed) {}

void SpiralHostile::spiralStep() {
  // Aimed from the whole-unit position, so objects on the same point steer alike.
  heading = directionToPlanet(x, y) + turnAngle;
  const Velocity v = velocityFromHeading(heading, speed);
  velocityX = v.x;
  velocityY = v.y;
  moveBy(exactX, exactY, velocityX, velocityY);
}

void SpiralHostile::chooseSide(double size) { turnAngle = gameRandom(world(), 100) < 50 ? size : -size; }
