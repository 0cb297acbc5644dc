// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game commands as the game itself carries them out.
#include "core/game_commands.h"

#include "core/game_control.h"
#include "core/replay_run.h"
#include "core/restart_game.h"
#include "screens/high_score_entry.h"
#include "screens/wave_flow.h"
#include "world/blast.h"
#include "world/game_stop.h"
#include "world/game_sync.h"

// The interface states the length as a number of its own; changing only one of the two constants
// stops the build here.
static_assert(highScoreNameLength == playerNameLength);

// Game > New while a replay plays ends the replay and shows the title, as Esc does.
void GameControl::startGame(int wave, int shield) {
  if (replayPlaying(world_)) {
    stopReplay(world_);
    return;
  }
  ::startGame(world_, wave, shield);
}

bool GameControl::stopGame() { return replayPlaying(world_) || stopGameKeepingScore(world_); }

bool GameControl::restartGame(uint32_t restartResult) {
  if (restartResult != 0) stopReplay(world_);
  world_.restartResult = restartResult;
  return restartGameFrom(world_, restartResult);
}

void GameControl::abandonGame(GameState screen) {
  stopReplay(world_);
  ::abandonGame(world_, screen);
}

void GameControl::togglePause() { ::togglePause(world_); }
void GameControl::fireBlast(Point pixel) { ::fireBlast(world_, pixel); }
void GameControl::clickOnWorld(Point pixel) { ::clickOnWorld(world_, pixel); }
bool GameControl::holdGame() { return ::holdGame(world_); }
void GameControl::releaseGame() { ::releaseGame(world_); }
void GameControl::releaseEveryHold() { ::releaseEveryHold(world_); }
// A replay has nothing to lose: leaving it asks nothing.
bool GameControl::gameInProgress() { return !replayPlaying(world_) && ::gameInProgress(world_); }
void GameControl::repaintWorld() { repaintHeldWorld(world_); }
void GameControl::enterHighScoreName(std::string_view typed) { setEnteredName(world_, typed); }
void GameControl::nameDialogDone() { world_.dialogDoneEvent.post(); }
GameLock GameControl::freezeForDialog() { return {world_.gameMutex, world_.lockLimits.command}; }
GameLock GameControl::freezeForResize() { return {world_.gameMutex, world_.lockLimits.hold}; }
