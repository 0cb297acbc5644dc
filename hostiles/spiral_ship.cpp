// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The spiral ship's spiral and spin.
#include "hostiles/spiral_ship.h"

#include "hostiles/course.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"

SpiralShip::SpiralShip(int32_t startX, int32_t startY)
    : SpiralHostile(segmentOf(ShapeId::SpikedDiamond), startX, startY, 20, world().wave.toughnessLevel / 10,
                    atMost(world().wave.speedLevel * 3 / 5 + 7, 70)) {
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
