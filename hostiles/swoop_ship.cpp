// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The swoop ship's widening turn and its firing inside the 1000-unit box.
#include "hostiles/swoop_ship.h"

#include <cstdlib>

#include "hostiles/course.h"
#include "hostiles/missile.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"

namespace {

constexpr int32_t firingBox = 1000;
constexpr double turnGrowth = 1.004;

}  // namespace

SwoopShip::SwoopShip(World& w, int32_t startX, int32_t startY, int32_t firingChance)
    : SpiralHostile(w, segmentOf(swoopShipKind.shape), startX, startY, 30, 1,
                    atMost(w.wave.speedLevel * 3 / 5 + 7, 70)),
      fireChance(firingChance) {
  // Set after the base construction, so a toughnessLevel of 0 is kept (not raised to 1).
  strength = w.wave.toughnessLevel;
  chooseSide(1.1);
  tick();
  points = 5 * strength;
}

SwoopShip::~SwoopShip() { retire(); }

void SwoopShip::tick() {
  eraseIfDrawn();
  turnAngle *= turnGrowth;
  rotation = spin(rotation);
  spiralStep();
  if (std::abs(x) < firingBox && std::abs(y) < firingBox) {
    // Drawn inside the box only, whatever the state.
    const auto k = static_cast<int32_t>(gameRandom(world(), 1000));
    if (k < fireChance && firingStateForShips(world())) fireMissile(*this);
  }
  if (leaveIfOutsideField()) return;
  draw();
}

void SwoopShip::draw() { drawTurned(rotation); }

const HostileKind swoopShipKind = {
    "SwoopShip",
    ShapeId::TriangleOrb,
    [](World& w, int32_t x, int32_t y) -> GameObject* {
      return makeObject<SwoopShip>(w, x, y, w.wave.fireChance);
    },
    // clang-format off
    {
       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // waves  1-10
       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // waves 11-20
       0,   0,   0,   0,  50,   0,   0,  20,   0,  40,  // waves 21-30
       0,   0,   0,   0,   0,  10,   0,   0,   0,   0,  // waves 31-40
      60,   0,   0,  20,   0,   0,   0,   0,  50,  10  // waves 41-50
    },
    // clang-format on
};
