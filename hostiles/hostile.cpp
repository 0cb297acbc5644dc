// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Drawing and field rules shared by the hostile kinds.
#include "hostiles/hostile.h"

#include "hostiles/course.h"
#include "world/game_state.h"

void Hostile::drawTurned(int32_t rotation) {
  // While an image is up the rotation argument is ignored, so Missile::draw can pass 0 when it
  // erases.
  if (!drawn) matrix = placementMatrix(x, y, fx::one, rotation);
  drawSegmentWithMatrix();
}

void Hostile::drawPlaced() {
  if (!drawn) matrix = placementMatrix(x, y);
  drawSegmentWithMatrix();
}

void Hostile::collide(GameObject*) { destroyWithBurst<SmallSparkBurst>(); }

bool Hostile::leaveIfOutsideField() {
  // The limit itself is still inside: x = 1600 stays, 1601 is removed.
  if (!outsideField(x, y)) return false;
  dead = true;
  return true;
}

bool firingStateForShips(const World& w) {
  // The orbiter tests for Playing alone, so it holds fire on the title screen.
  return w.gameState == GameState::Playing || w.gameState == GameState::Title;
}

void Hostile::moveBy(int32_t& exactX, int32_t& exactY, int32_t velocityX, int32_t velocityY) {
  exactX += velocityX;
  exactY += velocityY;
  // Fractions survive in exactX: at velocity 0x8000 from 0, x reads 0, then 1; at -0x8000 it reads
  // -1 twice.
  x = wholeUnits(exactX);
  y = wholeUnits(exactY);
}
