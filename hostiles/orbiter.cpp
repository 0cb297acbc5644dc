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

Orbiter::Orbiter(int32_t startX, int32_t startY, int32_t orbitRadius, int32_t firingChance)
    : SpiralHostile(segmentOf(ShapeId::DoublePentagon), startX, startY, 40, 1,
                    atMost(world().wave.speedLevel / 5 + 10, 40)),
      orbitRadiusSquared(orbitRadius * orbitRadius),
      fireChance(firingChance) {
  strength = world().wave.toughnessLevel / 2 + 10;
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
    const auto k = static_cast<int32_t>(gameRandom(1000));
    if (k < fireChance && world().gameState == GameState::Playing) fireMissile(*this);
  }
  if (leaveIfOutsideField()) return;
  draw();
}

void Orbiter::draw() { drawTurned(rotation); }
