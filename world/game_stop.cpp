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

bool stopGame() {
  GameLock lock(world().gameMutex, world().lockLimits.command);
  if (!lock) {
    reportError("Game not responding! Forcing termination.");
    return false;
  }
  // A game stopped for another, or as the program ends, is kept as left.
  endRecordLeft();
  clearWorld();
  gameSurface().present();
  return true;
}

void resetWorld() {
  clearWorld();
  world().waveNumber = 0;
  world().wave.speedLevel = 0;
  resetViewTransform();
}
