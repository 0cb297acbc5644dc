// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The asteroid's spiral, spin and medium burst.
#include "hostiles/asteroid.h"

#include "hostiles/course.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"
#include "world/spark_burst.h"

Asteroid::Asteroid(int32_t startX, int32_t startY)
    : SpiralHostile(segmentOf(ShapeId::Asteroid), startX, startY, 40, world().wave.toughnessLevel + 10, 10) {
  chooseSide(1.1);
  // Built one step inside where it was launched, already drawn.
  tick();
  points = strength;
}

Asteroid::~Asteroid() { retire(); }

void Asteroid::tick() {
  eraseIfDrawn();
  rotation = spin(rotation);
  spiralStep();
  if (leaveIfOutsideField()) return;
  draw();
}

void Asteroid::draw() { drawTurned(rotation); }

void Asteroid::collide(GameObject*) { destroyWithBurst<MediumSparkBurst>(); }
