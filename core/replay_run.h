// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Playing a recorded game again in the world: its inputs fed at their ticks, its checks compared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "world/game_record.h"

enum class ReplayOutcome : uint8_t {
  Playing,
  Ended,   // the record was played to its last tick, matching every check
  Desync,  // the world stopped matching the record's checks
};

struct ReplayEnd {
  ReplayOutcome outcome = ReplayOutcome::Ended;
  // The wave in play when the world stopped matching.
  int32_t wave = 0;
  uint32_t tick = 0;
};

struct ReplayRun {
  GameRecord record;
  // Ticks of the record played per tick of the timer: 1, 2 or 4.
  int speed = 1;
  // Called on the game thread, under the game mutex, when the replay ends by itself; the world
  // has then gone back to the title screen, and the caller ends the replay with stopReplay().
  std::function<void(const ReplayEnd&)> ended;

  // The game thread's progress, under the game mutex.
  std::size_t nextInput = 0;
  uint32_t tick = 0;
  ReplayEnd end{ReplayOutcome::Playing, 0, 0};
};

// On the user-interface thread, as Game > New is: leaves the game in play, and starts the
// recorded one in the world from its seed, wave and shield. `run` must outlive the
// replay; false when the game would not stop in time.
bool startReplay(World& w, ReplayRun& run);
// Ends the replay, whether or not it has ended by itself, and shows the title screen; the
// high-score table and the settings are as they were. One still playing is told it has ended.
void stopReplay(World& w);
// True while a replay is fed into the world.
bool replayPlaying(const World& w);

// Within the tick, holding the mutex: the inputs due before it, and after it the checks.
void feedReplay(World& w);
void checkReplay(World& w);
