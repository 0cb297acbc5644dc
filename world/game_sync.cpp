// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The counted hold on the game.
#include "world/game_sync.h"

#include <utility>

bool holdGame(World& w) {
  if (w.holdCount == 0) {
    GameLock lock(w.gameMutex, w.lockLimits.hold);
    if (!lock) return false;
    w.sharedHold = std::move(lock);
  }
  ++w.holdCount;
  return true;
}

void releaseGame(World& w) {
  if (w.holdCount > 0 && --w.holdCount == 0) w.sharedHold.reset();
}
