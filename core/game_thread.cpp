// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game thread's loop and tick, and its start and end.
#include "core/game_thread.h"

#include <thread>

#include "platform/game_window.h"
#include "platform/surface.h"
#include "platform/tick_timer.h"
#include "world/game_object.h"

std::atomic<bool> gameRunning{false};
std::atomic<uint64_t> gameThreadId{0};

namespace {

std::thread gameThread;
TickTimer tickTimer;

}  // namespace

void runGameTick() {
  GameLock lock(world().gameMutex);
  World& w = world();
  const StateTable& states = w.states ? *w.states : stateFunctions;
  auto index = static_cast<unsigned>(w.gameState);
  if (index < gameStateCount && states[index]) states[index](w);
  if (w.repaintPending) repaintWorld();
  deleteDeadObjects();
  tickAllObjects();
  gameSurface().present();
  gameWindow().framePresented();
}

void gameThreadMain() {
  while (gameRunning) {
    world().tickEvent.wait();
    // Posts that came while the last tick ran are dropped here: a slow tick slows the game.
    world().tickEvent.reset();
    runGameTick();
  }
  gameThreadId = 0;
}

bool startGameThread() {
  gameRunning = true;
  gameThreadId = 1;  // set before the thread can clear it on a quick exit
  try {
    gameThread = std::thread(gameThreadMain);
  } catch (const std::system_error&) {
    gameRunning = false;
    gameThreadId = 0;
    return false;
  }
  return true;
}

bool startTickTimer() {
  return tickTimer.start(world().tickEvent, std::chrono::milliseconds(tickMilliseconds));
}

void stopTickTimer() { tickTimer.stop(); }

void endGameThread() {
  if (!gameThread.joinable()) return;
  if (gameThreadId == 0)
    gameThread.join();
  else
    gameThread.detach();
  gameThreadId = 0;
}
