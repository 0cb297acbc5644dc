// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The asteroid's spiral, spin and medium burst.
#include "hostiles/asteroid.h"

#include "hostiles/course.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"
#include "world/spark_burst.h"

Asteroid::Asteroid(World& w, int32_t startX, int32_t startY)
    : SpiralHostile(w, segmentOf(asteroidKind.shape), startX, startY, 40, w.wave.toughnessLevel + 10, 10) {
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

const HostileKind asteroidKind = {
    "Asteroid",
    ShapeId::Asteroid,
    [](World& w, int32_t x, int32_t y) -> GameObject* { return makeObject<Asteroid>(w, x, y); },
    // clang-format off
    {
       0,  25,  20,   0,   0,  20,   0,   0,  20,   0,  // waves  1-10
      20,  15,   0,   0,   0,   0,  20,  10,  10,   0,  // waves 11-20
       0,  20,   0,  10,   0,  20,   0,  10,   0,  30,  // waves 21-30
       0, 200,   0,   0,   0,  10,   0,   0,   0,   0,  // waves 31-40
       0,  40,   0,  20,   0,   0,   0,   0,   0,  20  // waves 41-50
    },
    // clang-format on
};
