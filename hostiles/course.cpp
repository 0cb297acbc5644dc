// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Aiming and velocity arithmetic in double precision, truncated toward zero.
#include "hostiles/course.h"

#include <cmath>

double directionToPlanet(int32_t x, int32_t y) {
  if (x == 0 && y == 0) return 0.0;
  // Negated as integers: a y of 0 stays +0, so an object due east of the planet heads +π, not −π.
  return std::atan2(static_cast<double>(-y), static_cast<double>(-x));
}

Velocity velocityFromHeading(double heading, int32_t speed) {
  return {fx::truncate(std::cos(heading) * speed * 65536), fx::truncate(std::sin(heading) * speed * 65536)};
}

int32_t rotationFromHeading(double heading) { return fx::truncate(heading / fullTurn * 360) * degree; }
