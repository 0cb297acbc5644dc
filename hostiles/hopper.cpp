// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The hopper's hops between random points and its shot at each arrival.
#include "hostiles/hopper.h"

#include <cmath>

#include "hostiles/course.h"
#include "hostiles/missile.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"

Hopper::Hopper(World& w, int32_t startX, int32_t startY)
    : Hostile(w, segmentOf(hopperKind.shape), startX, startY, 20, w.wave.toughnessLevel / 4, 1),
      speed(atMost(w.wave.speedLevel / 2 + 8, 60)) {
  pickHopTarget();
  exactX = exactUnits(startX);
  exactY = exactUnits(startY);
  points = 6 * strength;
  draw();
}

Hopper::~Hopper() { retire(); }

void Hopper::pickHopTarget() {
  rotation = 0;
  const double angle = gameRandom(world(), 1000) * fullTurn / 1000;
  const auto distanceFromCentre = static_cast<int32_t>(300 + gameRandom(world(), 1000));
  const int32_t targetX = fx::truncate(distanceFromCentre * std::cos(angle));
  const int32_t targetY = fx::truncate(distanceFromCentre * std::sin(angle));
  const int32_t dx = targetX - x;
  const int32_t dy = targetY - y;
  const int32_t distance =
      fx::truncate(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
  stepsLeft = distance / speed;
  // A target nearer than one step is reached in a single step rather than dividing by zero.
  if (stepsLeft == 0) stepsLeft = 1;
  velocityX = dx * fx::one / stepsLeft;
  velocityY = dy * fx::one / stepsLeft;
  waitTicks = 10 + static_cast<int32_t>(gameRandom(world(), 20));
}

void Hopper::tick() {
  if (waitTicks != 0) {
    --waitTicks;
  } else if (stepsLeft != 0) {
    eraseIfDrawn();
    moveBy(exactX, exactY, velocityX, velocityY);
    --stepsLeft;
  } else {
    fireMissile(*this);
    pickHopTarget();
  }
  if (!drawn) draw();
}

void Hopper::draw() { drawTurned(rotation); }

const HostileKind hopperKind = {
    "Hopper",
    ShapeId::Heptagram,
    [](World& w, int32_t x, int32_t y) -> GameObject* { return makeObject<Hopper>(w, x, y); },
    // clang-format off
    {
       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // waves  1-10
       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // waves 11-20
       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // waves 21-30
       0,   0,   0,   0,  50,   0,   0,   0, 200,   0,  // waves 31-40
       0,   0,  50,  20,   0,   0,   0,   0,  50,  20  // waves 41-50
    },
    // clang-format on
};
