// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The dive ship's straight course at the planet.
#include "hostiles/dive_ship.h"

#include "hostiles/course.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"

DiveShip::DiveShip(int32_t startX, int32_t startY)
    : StraightFlyer(segmentOf(ShapeId::Dart), startX, startY, world().wave.toughnessLevel / 2,
                    atMost(world().wave.speedLevel / 2 + 8, 60)),
      rotation(rotationFromHeading(heading)) {
  points = 2 * strength;
  draw();
}

DiveShip::~DiveShip() { retire(); }

void DiveShip::draw() { drawTurned(rotation); }
