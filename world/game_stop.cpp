// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Clearing the world under the game mutex.
#include "world/game_stop.h"

#include "platform/error_report.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "world/game_object.h"
#include "world/game_record.h"
#include "world/game_sync.h"

bool stopGame(World& w) {
  GameLock lock(w.gameMutex, w.lockLimits.command);
  if (!lock) {
    reportError(w.window(), "Game not responding! Forcing termination.");
    return false;
  }
  // A game stopped for another, or as the program ends, is kept as left.
  endRecordLeft(w);
  clearWorld(w);
  w.surface().present();
  return true;
}

void resetWorld(World& w) {
  clearWorld(w);
  w.waveNumber = 0;
  w.wave.speedLevel = 0;
  resetViewTransform(w.surface());
}
