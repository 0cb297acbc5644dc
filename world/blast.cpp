// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The player's blast: a red circle growing for eight ticks that wears down what it touches.
#include "world/blast.h"

#include <new>

#include "platform/game_window.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "world/game_record.h"
#include "world/game_state.h"
#include "world/game_sync.h"
#include "world/status_display.h"

namespace {

constexpr int32_t lastStep = 8;
constexpr int32_t fullRadius = 40;
constexpr int maxBlasts = 4;

}  // namespace

// Born with radius 0 and drawn at 1/8: the first collision pass after it cannot touch anything.
Blast::Blast(World& w, int32_t startX, int32_t startY)
    : GameObject(w, segmentOf(ShapeId::Blast), startX, startY, 0, 1, 1) {
  ++world().liveBlasts;
  draw();
}

// Counted until deleted, not until erased: a finished blast holds its place one tick longer.
Blast::~Blast() {
  retire();
  --world().liveBlasts;
}

void Blast::tick() {
  eraseIfDrawn();
  if (phase == lastStep) {
    dead = true;
    return;
  }
  ++phase;
  radius = phase * fullRadius / lastStep;
  draw();
}

void Blast::draw() {
  if (!drawn) matrix = placementMatrix(x, y, phase * 0x2000);  // phase/8 in 16.16
  drawSegmentWithMatrix();
}

void Blast::collide(GameObject* other) {
  // A hostile destroyed earlier in the pass is no contact, so its points count once.
  if (!other || other->dead) return;
  if (--other->strength >= 0) return;
  world().score += static_cast<uint32_t>(other->points);
  world().scoreChanged = true;
  const SoundId sound = other->destroySound;
  other->collide(this);
  world().window().playSound(sound);
}

void fireBlast(World& w, Point pixel) {
  if (w.replay) return;
  // The hold count is read first, without the mutex, only to decide whether to try: while the
  // game is held this thread owns the (recursive) mutex and would otherwise get it.
  if (w.holdCount != 0) return;
  GameLock lock(w.gameMutex, w.lockLimits.shot);
  if (!lock) return;
  // State and count are looked at under the mutex, where the game thread cannot change them.
  if (setOffBlast(w, windowToWorld(w.surface(), pixel))) w.surface().present();
}

bool setOffBlast(World& w, Point at) {
  if (w.gameState != GameState::Playing || w.liveBlasts >= maxBlasts) return false;
  makeObject<Blast>(w, at.x, at.y);
  recordInput(w, RecordedKind::Blast, at.x, at.y);
  return true;
}
