// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The counted hold on the game.
#include "world/game_sync.h"

#include <utility>

bool holdGame() {
  if (world().holdCount == 0) {
    GameLock lock(world().gameMutex, world().lockLimits.hold);
    if (!lock) return false;
    world().sharedHold = std::move(lock);
  }
  ++world().holdCount;
  return true;
}

void releaseGame() {
  if (world().holdCount > 0 && --world().holdCount == 0) world().sharedHold.reset();
}
