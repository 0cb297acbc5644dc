// The game thread: its tick, the game state and its dispatch, and the holds the user-interface
// thread takes on the game.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/sync.h"

enum class GameState : uint8_t {
  Intro = 0,
  IncomingWave = 1,
  Playing = 2,
  WaveEnded = 3,
  BetweenWaves = 5,
  GameOver = 6,
  Title = 7,
  HighScores = 8,
  Victory = 9,
};

inline constexpr int gameStateCount = 10;

extern GameState gameState;
extern int32_t stateTick;

void enterState(GameState state);

// The work of each state, indexed by its value; an empty entry runs nothing.
using StateFunction = void (*)();
extern StateFunction stateFunctions[gameStateCount];

extern GameMutex gameMutex;
extern EventSem tickEvent;
extern EventSem dialogDoneEvent;

extern std::atomic<bool> gameRunning;
// Non-zero while a game thread runs; the thread clears it as it ends.
extern std::atomic<uint64_t> gameThreadId;
extern std::atomic<int> holdCount;

// The user-interface thread's counted hold on the game: true when granted.
bool holdGame();
void releaseGame();

// Steps 3 to 8 of a tick: take the mutex, run the state, repaint if due, delete the dead,
// tick every object, release. Tests and tools call it directly.
void runGameTick();

// The thread's body: wait for the tick event, reset it, run a tick, while `gameRunning`.
void gameThreadMain();

// Sets `gameRunning` and starts the game thread; false when it cannot be started.
bool startGameThread();
// Starts the repeating 50 ms timer that posts `tickEvent`.
bool startTickTimer();
void stopTickTimer();
// Joins a game thread that has ended; one still stuck in a tick is left behind, since it
// cannot be ended safely (the process ends around it).
void endGameThread();
