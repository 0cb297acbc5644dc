// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The straight line at (or past) the planet and the step along it.
#include "hostiles/straight_course.h"

#include "hostiles/course.h"

StraightFlyer::StraightFlyer(int32_t segmentId, int32_t x, int32_t y, int32_t strength, int32_t speed)
    : Hostile(segmentId, x, y, 20, strength, 1), exactX(exactUnits(x)), exactY(exactUnits(y)), speed(speed) {
  setHeading(directionToPlanet(x, y));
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
