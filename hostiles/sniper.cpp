// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The sniper's braking approach, single shot and retreat.
#include "hostiles/sniper.h"

#include <cmath>

#include "hostiles/course.h"
#include "hostiles/missile.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"

namespace {

// Once it has fired it is removed as soon as it leaves this box.
constexpr int32_t retreatBox = 1100;

struct Braking {
  int32_t belowSpeedLevel;
  int32_t brake;     // 16.16 per tick
  int32_t minSpeed;  // whole units per tick
  uint32_t spread;   // starting speed is minSpeed + gameRandom(spread)
};

// clang-format off
constexpr Braking brakingBySpeedLevel[] = {
    // speedLevel below   brake    speed from  spread
    {  25,                0x04000, 17,          8},
    {  50,                0x08000, 24,         11},
    {  75,                0x10000, 34,         15},
    {  INT32_MAX,         0x20000, 48,         22},
};
// clang-format on

const Braking& brakingFor(int32_t level) {
  for (const Braking& row : brakingBySpeedLevel)
    if (level < row.belowSpeedLevel) return row;
  return brakingBySpeedLevel[3];
}

}  // namespace

Sniper::Sniper(World& w, int32_t startX, int32_t startY)
    : Hostile(w, segmentOf(sniperKind.shape), startX, startY, 20, w.wave.toughnessLevel / 2, approaching),
      exactX(exactUnits(startX)),
      exactY(exactUnits(startY)) {
  const Braking& braking = brakingFor(w.wave.speedLevel);
  brake = braking.brake;
  speed = exactUnits(braking.minSpeed + static_cast<int32_t>(gameRandom(world(), braking.spread)));
  heading = directionToPlanet(startX, startY);
  rotation = rotationFromHeading(heading);
  points = 2 * strength;
  draw();
}

Sniper::~Sniper() { retire(); }

void Sniper::tick() {
  eraseIfDrawn();
  speed -= brake;
  // The raw 16.16 speed times the unit vector gives the step in 16.16 directly.
  exactX += fx::truncate(std::cos(heading) * speed);
  exactY += fx::truncate(std::sin(heading) * speed);
  x = wholeUnits(exactX);
  y = wholeUnits(exactY);
  if (speed <= 0 && phase == approaching && firingStateForShips(world())) {
    phase = retreating;
    points *= 2;
    fireMissile(*this);
  }
  if (phase == retreating && (x < -retreatBox || x > retreatBox || y < -retreatBox || y > retreatBox)) {
    dead = true;
    return;
  }
  draw();
}

void Sniper::draw() { drawTurned(rotation); }

const HostileKind sniperKind = {
    "Sniper",
    ShapeId::Arrowhead,
    [](World& w, int32_t x, int32_t y) -> GameObject* { return makeObject<Sniper>(w, x, y); },
    // clang-format off
    {
       0,   0,   0,   0,  50,  20,  20,   0,   0,  30,  // waves  1-10
      20,   0,  40,   0,   0,   0,   0,  10,  10,   0,  // waves 11-20
       0,   0,  55,   0,   0,   0,   0,  10,   0,   0,  // waves 21-30
       0,   0,   0, 100,   0,  10,   0,   0,   0,   0,  // waves 31-40
       0,   0,   0,  20,   0,   0, 100,   0,   0,  20  // waves 41-50
    },
    // clang-format on
};
