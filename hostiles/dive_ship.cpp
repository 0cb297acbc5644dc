// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The dive ship's straight course at the planet.
#include "hostiles/dive_ship.h"

#include "hostiles/course.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"

DiveShip::DiveShip(World& w, int32_t startX, int32_t startY)
    : StraightFlyer(w, segmentOf(diveShipKind.shape), startX, startY, w.wave.toughnessLevel / 2,
                    atMost(w.wave.speedLevel / 2 + 8, 60)),
      rotation(rotationFromHeading(heading)) {
  points = 2 * strength;
  draw();
}

DiveShip::~DiveShip() { retire(); }

void DiveShip::draw() { drawTurned(rotation); }

const HostileKind diveShipKind = {
    "DiveShip",
    ShapeId::Dart,
    [](World& w, int32_t x, int32_t y) -> GameObject* { return makeObject<DiveShip>(w, x, y); },
    // clang-format off
    {
      50,   0,  40,  50,   0,  20,  20,   0,   0,  30,  // waves  1-10
      20,   0,   0,   0,  20,   0,   0,  10,  10,   0,  // waves 11-20
      50,  30,   0,   0,   0,   0,  30,   0,   0,   0,  // waves 21-30
       0,   0,  60,   0,   0,   0,   0,   0,   0,   0,  // waves 31-40
       0,   0,   0,  20,   0,   0,   0, 100,   0,   5  // waves 41-50
    },
    // clang-format on
};
