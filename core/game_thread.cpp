// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game thread's loop and tick, and its start and end.
#include "core/game_thread.h"

#include <pthread.h>

#include <thread>

#include "core/replay_run.h"
#include "platform/game_window.h"
#include "platform/tick_timer.h"
#include "render/surface.h"
#include "world/game_object.h"

void runGameTick(World& w) {
  GameLock lock(w.gameMutex);
  const StateTable& states = w.states ? *w.states : stateFunctions;
  // A replay may be watched faster: several of its ticks to one of the timer's.
  const int steps = w.replay ? w.replay->speed : 1;
  for (int step = 0; step < steps; ++step) {
    if (w.replay) feedReplay(w);
    auto index = static_cast<unsigned>(w.gameState);
    if (index < gameStateCount && states[index]) states[index](w);
    if (w.repaintPending) repaintWorld(w);
    deleteDeadObjects(w);
    tickAllObjects(w);
    recordTick(w);
    if (w.replay) {
      checkReplay(w);
      if (w.replay->end.outcome != ReplayOutcome::Playing) break;
    }
  }
  w.surface().present();
  w.window().framePresented();
}

void gameThreadMain(GameLoop& loop, World& w) {
  // Named for top -H and the desktop figures.
  pthread_setname_np(pthread_self(), "game");
  while (loop.running) {
    w.tickEvent.wait();
    // Woken by the tick timer's slot itself, or by a post. Posts and slots that came while the
    // last tick ran are dropped here: a slow tick slows the game.
    w.tickEvent.reset();
    runGameTick(w);
  }
  loop.threadId = 0;
}

bool startGameThread(GameLoop& loop, World& w) {
  loop.running = true;
  loop.threadId = 1;  // set before the thread can clear it on a quick exit
  try {
    loop.thread = std::thread([&loop, &w] { gameThreadMain(loop, w); });
  } catch (const std::system_error&) {
    loop.running = false;
    loop.threadId = 0;
    return false;
  }
  return true;
}

bool startTickTimer(GameLoop& loop, World& w) {
  return loop.timer.start(w.tickEvent, std::chrono::milliseconds(tickMilliseconds));
}

void stopTickTimer(GameLoop& loop) { loop.timer.stop(); }

void endGameThread(GameLoop& loop) {
  if (!loop.thread.joinable()) return;
  if (loop.threadId == 0)
    loop.thread.join();
  else
    loop.thread.detach();
  loop.threadId = 0;
}
