// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Game start, pause and stop, called by the menu commands on the user-interface thread.
#include "core/game_control.h"

#include <new>

#include "hostiles/wave_parameters.h"
#include "platform/error_report.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "screens/high_score_entry.h"
#include "world/game_object.h"
#include "world/game_record.h"
#include "world/game_sync.h"
#include "world/kept_objects.h"
#include "world/planet.h"
#include "world/shield.h"
#include "world/starfield.h"
#include "world/status_display.h"
#include "world/text_objects.h"

void startGame(int wave, int shield) {
  if (world().paused) endPause();
  GameLock lock(world().gameMutex, world().lockLimits.command);
  if (!lock) {
    reportError("Unable to stop game!");
    return;
  }
  beginRecord(wave, shield);
  world().stateTick = 0;
  world().score = 0;
  world().repaintPending = true;
  createStatusLabels();
  // Lists insert at the head, so the shield ends up before the planet in the defense list and
  // every hostile is offered to the shield first.
  makeObject<Starfield>();
  makeObject<Planet>(0, 0);
  world().kept.shieldObject = makeObject<Shield>(0, 0, shield);
  world().gameState = GameState::IncomingWave;
  updateScoreDisplay();
  // The incoming-wave screen adds one before the wave is played.
  world().waveNumber = wave;
  deleteKeptObject(world().kept.waveNumberText);
  gameSurface().present();
}

void abandonGame(GameState screen) {
  if (world().paused) endPause();
  // The user-interface thread never waits without a limit; a game thread that does not let go
  // in time keeps its world and its state.
  GameLock lock(world().gameMutex, world().lockLimits.command);
  if (!lock) {
    reportError("Unable to stop game!");
    return;
  }
  enterHighScoreOfLeftGame();
  endRecordLeft();
  resetWorld();
  enterState(screen);
  gameSurface().present();
}

void togglePause() {
  if (world().paused) {
    endPause();
    return;
  }
  // The state is looked at under the hold, where the game thread cannot change it; outside
  // `Playing` the hold is given back at once and nothing has changed.
  if (!holdGame()) return;
  if (world().gameState != GameState::Playing) {
    releaseGame();
    return;
  }
  world().paused = true;
  world().kept.pausedText =
      makeObject<CenteredText>(segmentOf(TextSegment::Paused), "GAME PAUSED", 0xFFFFFF, 500, 0x10000);
  world().kept.resumeText = makeObject<CenteredText>(
      segmentOf(TextSegment::Resume), "SELECT (PAUSE) AGAIN TO RESUME.", 0xFFFFFF, -500, 0x8000);
  gameSurface().present();
}

void endPause() {
  // The texts go while the pause's hold still keeps the game thread out.
  deleteKeptObject(world().kept.resumeText);
  deleteKeptObject(world().kept.pausedText);
  gameSurface().present();
  // Only a hold that the pause was granted is given back (minimising may hold the game too).
  if (world().paused) releaseGame();
  world().paused = false;
}

bool gameInProgress() {
  switch (world().gameState) {
    case GameState::IncomingWave:
    case GameState::Playing:
    case GameState::WaveEnded:
    case GameState::BetweenWaves:
      return true;
    default:
      return false;
  }
}

void repaintHeldWorld() {
  // The held game cannot draw for itself, so the frozen scene is drawn here; in every case the
  // next tick starts from a clean window.
  if (world().holdCount > 0) {
    gameSurface().fillBlack();
    drawAllObjects();
    gameSurface().present();
  }
  world().repaintPending = true;
}

void releaseEveryHold() {
  while (world().holdCount > 0) releaseGame();
}

bool stopGameKeepingScore() {
  // Not had in time, the stop's own wait fails alike and says so.
  const GameLock lock(world().gameMutex, world().lockLimits.command);
  if (lock) enterHighScoreOfLeftGame();
  return stopGame();
}
