// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The straight line at (or past) the planet and the step along it.
#include "hostiles/straight_course.h"

#include "hostiles/course.h"

StraightFlyer::StraightFlyer(World& w, int32_t shapeSegmentId, int32_t startX, int32_t startY,
                             int32_t initialStrength, int32_t initialSpeed)
    : Hostile(w, shapeSegmentId, startX, startY, 20, initialStrength, 1),
      exactX(exactUnits(startX)),
      exactY(exactUnits(startY)),
      speed(initialSpeed) {
  setHeading(directionToPlanet(startX, startY));
}

void StraightFlyer::setHeading(double newHeading) {
  heading = newHeading;
  const Velocity v = velocityFromHeading(heading, speed);
  velocityX = v.x;
  velocityY = v.y;
}

void StraightFlyer::tick() {
  eraseIfDrawn();
  moveBy(exactX, exactY, velocityX, velocityY);
  inFlight();
  if (leaveIfOutsideField()) return;
  draw();
}
