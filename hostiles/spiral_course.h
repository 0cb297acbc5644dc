// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The course of the kinds that steer by the planet: each step aims at it, turns away by
// `turnAngle` and moves `speed` units.
#pragma once

#include "hostiles/hostile.h"

class SpiralHostile : public Hostile {
 public:
  int32_t velocityX = 0;
  int32_t velocityY = 0;
  int32_t exactX;
  int32_t exactY;
  int32_t speed;
  double heading = 0.0;
  double turnAngle = 0.0;

 protected:
  SpiralHostile(World& w, int32_t shapeSegmentId, int32_t startX, int32_t startY, int32_t hitRadius,
                int32_t initialStrength, int32_t initialSpeed);

  // One step: aim from the integer position, turn, move in 16.16.
  void spiralStep();
  // The side it circles on: +size or -size, half and half.
  void chooseSide(double size);
};
