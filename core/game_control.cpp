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

void startGame(World& w, int wave, int shield) {
  if (w.paused) endPause(w);
  GameLock lock(w.gameMutex, w.lockLimits.command);
  if (!lock) {
    reportError(w.window(), "Unable to stop game!");
    return;
  }
  beginRecord(w, wave, shield);
  w.stateTick = 0;
  w.score = 0;
  w.repaintPending = true;
  createStatusLabels(w);
  // Lists insert at the head, so the shield ends up before the planet in the defense list and
  // every hostile is offered to the shield first.
  makeObject<Starfield>(w);
  makeObject<Planet>(w, 0, 0);
  w.kept.shieldObject = makeObject<Shield>(w, 0, 0, shield);
  w.gameState = GameState::IncomingWave;
  updateScoreDisplay(w);
  // The incoming-wave screen adds one before the wave is played.
  w.waveNumber = wave;
  deleteKeptObject(w.kept.waveNumberText);
  w.surface().present();
}

void abandonGame(World& w, GameState screen) {
  if (w.paused) endPause(w);
  // The user-interface thread never waits without a limit; a game thread that does not let go
  // in time keeps its world and its state.
  GameLock lock(w.gameMutex, w.lockLimits.command);
  if (!lock) {
    reportError(w.window(), "Unable to stop game!");
    return;
  }
  enterHighScoreOfLeftGame(w);
  endRecordLeft(w);
  resetWorld(w);
  enterState(w, screen);
  w.surface().present();
}

void togglePause(World& w) {
  if (w.paused) {
    endPause(w);
    return;
  }
  // The state is looked at under the hold, where the game thread cannot change it; outside
  // `Playing` the hold is given back at once and nothing has changed.
  if (!holdGame(w)) return;
  if (w.gameState != GameState::Playing) {
    releaseGame(w);
    return;
  }
  w.paused = true;
  w.kept.pausedText =
      makeObject<CenteredText>(w, segmentOf(TextSegment::Paused), "GAME PAUSED", 0xFFFFFF, 500, 0x10000);
  w.kept.resumeText = makeObject<CenteredText>(w, segmentOf(TextSegment::Resume),
                                               "SELECT (PAUSE) AGAIN TO RESUME.", 0xFFFFFF, -500, 0x8000);
  w.surface().present();
}

void endPause(World& w) {
  // The texts go while the pause's hold still keeps the game thread out.
  deleteKeptObject(w.kept.resumeText);
  deleteKeptObject(w.kept.pausedText);
  w.surface().present();
  // Only a hold that the pause was granted is given back (minimising may hold the game too).
  if (w.paused) releaseGame(w);
  w.paused = false;
}

bool gameInProgress(World& w) {
  switch (w.gameState) {
    case GameState::IncomingWave:
    case GameState::Playing:
    case GameState::WaveEnded:
    case GameState::BetweenWaves:
      return true;
    default:
      return false;
  }
}

void repaintHeldWorld(World& w) {
  // The held game cannot draw for itself, so the frozen scene is drawn here; in every case the
  // next tick starts from a clean window.
  if (w.holdCount > 0) {
    w.surface().fillBlack();
    drawAllObjects(w);
    w.surface().present();
  }
  w.repaintPending = true;
}

void releaseEveryHold(World& w) {
  while (w.holdCount > 0) releaseGame(w);
}

bool stopGameKeepingScore(World& w) {
  // Not had in time, the stop's own wait fails alike and says so.
  const GameLock lock(w.gameMutex, w.lockLimits.command);
  if (lock) enterHighScoreOfLeftGame(w);
  return stopGame(w);
}
