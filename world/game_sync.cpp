// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The shared sync objects and the counted hold on the game.
#include "world/game_sync.h"

#include <utility>

GameMutex gameMutex;
EventSem tickEvent;
EventSem dialogDoneEvent;

std::atomic<int> holdCount{0};

namespace {

// Defined after the mutex, so that it goes first at exit.
GameLock sharedHold;

}  // namespace

bool holdGame() {
  if (holdCount == 0) {
    GameLock lock(gameMutex, GameLock::holdLimit);
    if (!lock) return false;
    sharedHold = std::move(lock);
  }
  ++holdCount;
  return true;
}

void releaseGame() {
  if (holdCount > 0 && --holdCount == 0) sharedHold.reset();
}
