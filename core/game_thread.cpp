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

GameLoop& gameLoop() {
  // One game thread per process: the window starts it and the shutdown ends it.
  static GameLoop loop;
  return loop;
}

void runGameTick() {
  GameLock lock(world().gameMutex);
  World& w = world();
  const StateTable& states = w.states ? *w.states : stateFunctions;
  // A replay may be watched faster: several of its ticks to one of the timer's.
  const int steps = w.replay ? w.replay->speed : 1;
  for (int step = 0; step < steps; ++step) {
    if (w.replay) feedReplay(w);
    auto index = static_cast<unsigned>(w.gameState);
    if (index < gameStateCount && states[index]) states[index](w);
    if (w.repaintPending) repaintWorld();
    deleteDeadObjects();
    tickAllObjects();
    recordTick();
    if (w.replay) {
      checkReplay(w);
      if (w.replay->end.outcome != ReplayOutcome::Playing) break;
    }
  }
  gameSurface().present();
  gameWindow().framePresented();
}

void gameThreadMain() {
  // Named for top -H and the desktop figures.
  pthread_setname_np(pthread_self(), "game");
  GameLoop& loop = gameLoop();
  while (loop.running) {
    world().tickEvent.wait();
    // Woken by the tick timer's slot itself, or by a post. Posts and slots that came while the
    // last tick ran are dropped here: a slow tick slows the game.
    world().tickEvent.reset();
    runGameTick();
  }
  loop.threadId = 0;
}

bool startGameThread() {
  GameLoop& loop = gameLoop();
  loop.running = true;
  loop.threadId = 1;  // set before the thread can clear it on a quick exit
  try {
    loop.thread = std::thread(gameThreadMain);
  } catch (const std::system_error&) {
    loop.running = false;
    loop.threadId = 0;
    return false;
  }
  return true;
}

bool startTickTimer() {
  return gameLoop().timer.start(world().tickEvent, std::chrono::milliseconds(tickMilliseconds));
}

void stopTickTimer() { gameLoop().timer.stop(); }

void endGameThread() {
  GameLoop& loop = gameLoop();
  if (!loop.thread.joinable()) return;
  if (loop.threadId == 0)
    loop.thread.join();
  else
    loop.thread.detach();
  loop.threadId = 0;
}
