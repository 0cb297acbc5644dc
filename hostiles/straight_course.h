// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The course of the kinds that fly one straight line: a heading fixed at launch (at the planet,
// or turned off it) and a velocity of `speed` whole units a tick along it.
#pragma once

#include "hostiles/hostile.h"

class StraightFlyer : public Hostile {
 public:
  // The common move and field limit: erase, one step along the line, `inFlight`, and beyond the
  // field gone without a burst and without being drawn again.
  void tick() override;

  int32_t velocityX = 0;
  int32_t velocityY = 0;
  int32_t exactX;
  int32_t exactY;
  int32_t speed;
  double heading;

 protected:
  // Heads for the planet from (startX, startY); radius 20 and phase 1 as every straight flyer has.
  StraightFlyer(World& w, int32_t shapeSegmentId, int32_t startX, int32_t startY, int32_t initialStrength,
                int32_t initialSpeed);

  // The heading and the velocity along it.
  void setHeading(double heading);
  // What a kind does on its line after each step, before the field limit.
  virtual void inFlight() {}
};
