// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game thread: its loop and tick, the dispatch of the game state, and the 50 ms timer.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "platform/tick_timer.h"
#include "world/game_state.h"
#include "world/game_sync.h"
#include "world/world.h"

// The game's own states, by value; a world with no table of its own runs these.
extern const StateTable stateFunctions;

// The game thread and the timer that drives it.
struct GameLoop {
  // The thread runs ticks while this is set.
  std::atomic<bool> running{false};
  // Non-zero while a game thread runs; the thread clears it as it ends.
  std::atomic<uint64_t> threadId{0};
  std::thread thread;
  TickTimer timer;
};

// One tick: take the mutex, run the state, repaint if due, delete the dead,
// tick every object, release. Tests and tools call it directly.
void runGameTick(World& w);

// The thread's body: wait for the world's tick event, reset it, run a tick, while the loop is
// running.
void gameThreadMain(GameLoop& loop, World& w);

// Sets the loop running and starts its game thread on the world; false when it cannot be started.
bool startGameThread(GameLoop& loop, World& w);
// Starts the loop's repeating 50 ms timer that posts the world's `tickEvent`.
bool startTickTimer(GameLoop& loop, World& w);
void stopTickTimer(GameLoop& loop);
// Joins a game thread that has ended; one still stuck in a tick is left behind, since it
// cannot be ended safely (the process ends around it).
void endGameThread(GameLoop& loop);
