// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The planet: drawn once in its own colours; a hostile that reaches it ends the game.
#include "world/planet.h"

#include <new>

#include "platform/error_report.h"
#include "platform/game_window.h"
#include "render/shape_library.h"
#include "world/game_state.h"
#include "world/kept_objects.h"
#include "world/shield.h"
#include "world/spark_burst.h"

namespace {

constexpr int32_t planetRadius = 80;

}  // namespace

Planet::Planet(World& w, int32_t startX, int32_t startY)
    : GameObject(w, segmentOf(ShapeId::Planet), startX, startY, planetRadius, 1, 1) {
  draw();
}

Planet::~Planet() { retire(); }

void Planet::tick() {
  if (!drawn) draw();
}

void Planet::draw() {
  if (!drawn) matrix = placementMatrix(x, y);
  // The shape carries its own colours.
  drawSegmentWithMatrix();
}

void Planet::collide(GameObject* other) {
  // The shield comes first in the defense list and should have caught the hostile; while it
  // stands, the contact is its business and the planet survives. A hostile that the shield has
  // just destroyed in this same pass (one that overlaps both) is no fault and no contact.
  if (world().kept.shieldObject && world().kept.shieldObject->strength != 0) {
    if (!other || other->dead) return;
    reportError(world().window(), "Internal error 0001. Report this error to Quenmar Development.");
    world().kept.shieldObject->collide(other);
    return;
  }
  // A hostile that an earlier defense object already destroyed still ends the game.
  if (other && !other->dead) other->collide(this);
  dead = true;
  enterState(world(), GameState::GameOver);
  world().window().playSound(SoundId::BigExplosion);
  makeObject<LargeSparkBurst>(world(), x, y);
}
