// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The orbiter's approach, its reversal into orbit, and its firing while it circles.
#include "hostiles/orbiter.h"

#include "hostiles/course.h"
#include "hostiles/missile.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"
#include "world/game_state.h"

namespace {

// A little short of a right angle: the orbit widens slowly, chord by chord.
constexpr double orbitTurn = 1.57;

}  // namespace

Orbiter::Orbiter(World& w, int32_t startX, int32_t startY, int32_t orbitRadius, int32_t firingChance)
    : SpiralHostile(w, segmentOf(orbiterKind.shape), startX, startY, 40, 1,
                    atMost(w.wave.speedLevel / 5 + 10, 40)),
      orbitRadiusSquared(orbitRadius * orbitRadius),
      fireChance(firingChance) {
  strength = w.wave.toughnessLevel / 2 + 10;
  chooseSide(1.1);
  tick();
  points = 3 * strength;
}

Orbiter::~Orbiter() { retire(); }

void Orbiter::tick() {
  eraseIfDrawn();
  if (phase == spirallingIn && x * x + y * y < orbitRadiusSquared) {
    phase = circling;
    // The sign flips: it takes up its orbit turning the other way round the planet.
    turnAngle = turnAngle > 0 ? -orbitTurn : orbitTurn;
  }
  rotation = spin(rotation);
  spiralStep();
  if (phase == circling) {
    const auto k = static_cast<int32_t>(gameRandom(world(), 1000));
    if (k < fireChance && world().gameState == GameState::Playing) fireMissile(*this);
  }
  if (leaveIfOutsideField()) return;
  draw();
}

void Orbiter::draw() { drawTurned(rotation); }

const HostileKind orbiterKind = {
    "Orbiter",
    ShapeId::DoublePentagon,
    [](World& w, int32_t x, int32_t y) -> GameObject* {
      // Drawn after the launch's kind and angle, before the orbiter is made.
      const auto orbitRadius = static_cast<int32_t>(500 + gameRandom(w, 400));
      return makeObject<Orbiter>(w, x, y, orbitRadius, w.wave.fireChance);
    },
    // clang-format off
    {
       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  // waves  1-10
       0,   0,   0,   0,   0,   0,   0,   0,   0, 200,  // waves 11-20
       0,   0,   0,   0,   0,   0,   0,   0, 200,   0,  // waves 21-30
      50,   0,   0,   0,   0,  10,   0,   0,   0, 200,  // waves 31-40
       0,  40,   0,  20,   0,   0,   0,   0,  50,  15  // waves 41-50
    },
    // clang-format on
};
