// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Movement arithmetic the hostile kinds share: aiming at the planet, velocities from headings,
// drawing angles, the spin and the edge of the field.
#pragma once

#include <cstdint>

#include "render/fixed_point.h"

// The field reaches this far from the centre in x and in y; beyond it a hostile is removed.
inline constexpr int32_t fieldLimit = 1600;
// Movement angles turn into drawing degrees and launch points with this value, not 2π.
inline constexpr double fullTurn = 6.2832;
inline constexpr int32_t degree = 0x10000;  // one degree of `rotation`, 16.16

// Radians from (x, y) toward the origin. From the origin itself there is no such direction;
// it is taken as 0 (along +x) so that a missile fired there still flies a fixed course.
double directionToPlanet(int32_t x, int32_t y);

struct Velocity {
  int32_t x, y;  // 16.16 world units per tick
};

// cos and sin of the heading times `speed` whole units, in 16.16, truncated toward zero.
Velocity velocityFromHeading(double heading, int32_t speed);

// The heading in whole degrees (truncated toward zero), as 16.16.
int32_t rotationFromHeading(double heading);

// Ten degrees further, wrapping at a full turn: 0, 10, ..., 350, 0.
constexpr int32_t spin(int32_t rotation) {
  rotation += 10 * degree;
  if (rotation >= 360 * degree) rotation -= 360 * degree;
  return rotation;
}

// The integer part of a 16.16 position, rounding toward minus infinity.
constexpr int32_t wholeUnits(int32_t exact) { return fx::shr(exact, 16); }
constexpr int32_t exactUnits(int32_t whole) { return whole * fx::one; }

constexpr bool outsideField(int32_t x, int32_t y) {
  return x < -fieldLimit || x > fieldLimit || y < -fieldLimit || y > fieldLimit;
}

// At most `cap`: a larger value is replaced by it.
constexpr int32_t atMost(int32_t value, int32_t cap) { return value > cap ? cap : value; }
