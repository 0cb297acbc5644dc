// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A recorded game played again: started like a new game, fed its inputs, checked as it goes.
#include "core/replay_run.h"

#include "core/game_control.h"
#include "platform/error_report.h"
#include "render/surface.h"
#include "screens/click_on_world.h"
#include "world/blast.h"
#include "world/game_object.h"
#include "world/game_stop.h"
#include "world/game_sync.h"
#include "world/world.h"

namespace {

// Reads the wave before resetWorld runs, so the result describes the game that was being replayed.
// w.replay is left set here: runGameTick still reads the outcome through it after checkReplay
// returns, to leave its step loop, and stopReplay detaches it later.
void endReplay(World& w, ReplayRun& run, ReplayOutcome outcome) {
  run.end = {outcome, w.waveNumber, run.tick};
  resetWorld(w);
  enterState(w, GameState::Title);
  if (run.ended) run.ended(run.end);
}

}  // namespace

bool startReplay(World& w, ReplayRun& run) {
  if (w.paused) endPause(w);
  GameLock lock(w.gameMutex, GameLock::commandLimit);
  if (!lock) {
    reportError(w.window(), "Unable to stop game!");
    return false;
  }
  endRecordLeft(w);
  clearWorld(w);
  run.nextInput = 0;
  run.tick = 0;
  run.end = {ReplayOutcome::Playing, 0, 0};
  w.replay = &run;
  // Seed and segment pool go in after clearWorld and before startGame, so the game begins from the
  // recorded values.
  w.randomSeed = run.record.seed;
  w.popupSegmentPool = run.record.popupSegment;
  startGame(w, run.record.startWave, run.record.startShield);
  return true;
}

void stopReplay(World& w) {
  if (!w.replay) return;
  if (w.paused) endPause(w);
  GameLock lock(w.gameMutex, GameLock::commandLimit);
  if (!lock) {
    reportError(w.window(), "Unable to stop game!");
    return;
  }
  ReplayRun& run = *w.replay;
  // If endReplay has already run, the world was reset and the callback called, so only detaching
  // the run is left; this test keeps the callback from being called twice.
  const bool stillPlaying = run.end.outcome == ReplayOutcome::Playing;
  w.replay = nullptr;
  if (stillPlaying) {
    resetWorld(w);
    enterState(w, GameState::Title);
    run.end = {ReplayOutcome::Ended, w.waveNumber, run.tick};
    if (run.ended) run.ended(run.end);
  }
  w.surface().present();
}

bool replayPlaying(const World& w) { return w.replay != nullptr; }

void feedReplay(World& w) {
  ReplayRun& run = *w.replay;
  if (run.end.outcome != ReplayOutcome::Playing) return;
  const auto& inputs = run.record.inputs;
  // run.tick counts finished ticks, so an input stamped 0 is applied before the first tick's state
  // runs. Inputs due together go in stored order, and nextInput moves past each one, so none is
  // applied twice.
  while (run.nextInput < inputs.size() && inputs[run.nextInput].tick <= run.tick) {
    const RecordedInput& in = inputs[run.nextInput++];
    // An input the world no longer takes is a world gone another way; the next check says so.
    switch (in.kind) {
      case RecordedKind::Blast:
        setOffBlast(w, {in.x, in.y});
        break;
      case RecordedKind::Click:
        clickOnWorldAt(w, {in.x, in.y});
        break;
      case RecordedKind::Name:
        break;
    }
  }
}

void checkReplay(World& w) {
  ReplayRun& run = *w.replay;
  if (run.end.outcome != ReplayOutcome::Playing) return;
  ++run.tick;
  const GameRecord& record = run.record;
  if (run.tick % worldCheckInterval == 0) {
    // One check is stored per interval: after 2 * worldCheckInterval ticks the index is 1. Beyond
    // the end of the list nothing is compared.
    const std::size_t index = run.tick / worldCheckInterval - 1;
    if (index < record.checks.size() && record.checks[index] != worldCheck(w)) {
      endReplay(w, run, ReplayOutcome::Desync);
      return;
    }
  }
  if (run.tick < record.ticks) return;
  // A game that ran to its end must end here, with its score.
  const bool matches = !record.finished || (w.score == record.finalScore && w.waveNumber == record.finalWave);
  // A record not marked finished counts as Ended here, with no comparison of score or wave.
  endReplay(w, run, matches ? ReplayOutcome::Ended : ReplayOutcome::Desync);
}
