// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The spiral ship's spiral and spin.
#include "hostiles/spiral_ship.h"

#include "hostiles/course.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"

SpiralShip::SpiralShip(World& w, int32_t startX, int32_t startY)
    : SpiralHostile(w, segmentOf(spiralShipKind.shape), startX, startY, 20, w.wave.toughnessLevel / 10,
                    atMost(w.wave.speedLevel * 3 / 5 + 7, 70)) {
  chooseSide(1.1);
  // Built one step inside where it was launched, already drawn.
  tick();
  points = 2 * strength;
}

SpiralShip::~SpiralShip() { retire(); }

void SpiralShip::tick() {
  eraseIfDrawn();
  rotation = spin(rotation);
  spiralStep();
  if (leaveIfOutsideField()) return;
  draw();
}

void SpiralShip::draw() { drawTurned(rotation); }

const HostileKind spiralShipKind = {
    "SpiralShip",
    ShapeId::SpikedDiamond,
    [](World& w, int32_t x, int32_t y) -> GameObject* { return makeObject<SpiralShip>(w, x, y); },
    // clang-format off
    {
       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // waves  1-10
       0,   0,   0,  50,  20,  20,  40,  10,  10,   0,  // waves 11-20
       0,   0,   0,  50,   0,   0,  30,  10,   0,   0,  // waves 21-30
       0,   0,   0,   0,   0,  10,  60,   0,   0,   0,  // waves 31-40
       0,   0,   0,  20,   0, 100,   0,   0,   0,  20  // waves 41-50
    },
    // clang-format on
};
