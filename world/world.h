// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game's state in one place: the object lists and the objects they own, the objects the game
// keeps a pointer to, score and wave, the wave's settings, the game state and its tick count, and
// the random generator, and the surface it is drawn on. The program owns one and hands it to the
// game thread, the states and the commands; tests and tools make their own.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/sync.h"
#include "world/game_record.h"
#include "world/game_state.h"
#include "world/high_scores.h"

class GameObject;
class GameWindow;
class ProfileStore;
class Surface;
class Shield;
class World;
struct ReplayRun;

// The work of a state in a tick, handed the world it runs in.
using StateFunction = void (*)(World&);
// The work of each state, indexed by its value; an empty entry runs nothing.
using StateTable = std::array<StateFunction, gameStateCount>;

// Objects that parts of the game keep a pointer to, so that they can delete them later. The
// world's clearing nulls every one of them before it deletes the objects.
struct KeptObjects {
  Shield* shieldObject = nullptr;
  GameObject* shieldPercentText = nullptr;
  GameObject* waveNumberText = nullptr;
  GameObject* scoreNumberText = nullptr;
  GameObject* pausedText = nullptr;
  GameObject* resumeText = nullptr;
  GameObject* restartCaptionText = nullptr;
  GameObject* restartCodeText = nullptr;
  GameObject* clickPromptText = nullptr;
  // The introduction's pictures and its robot ship.
  GameObject* introFace = nullptr;
  GameObject* introPlanet = nullptr;
  GameObject* introNeighbour = nullptr;
  GameObject* introCollector = nullptr;
  GameObject* introRobotShip = nullptr;
};

// The longest name a high score holds (the high-score table checks it against its own).
inline constexpr int enteredNameLength = 15;

// How many hostile kinds there are: each has a launch weight (the hostiles check it against their table).
inline constexpr int launchKindCount = 10;

// The settings of the wave in play, loaded from its wave table row when the wave starts.
struct WaveSettings {
  int32_t waveDurationTicks = 0;
  int32_t speedLevel = 0;
  int32_t toughnessLevel = 0;
  int32_t maxHostiles = 0;
  int32_t fireChance = 0;
  // Running sums of the launch weights: kind i is launched for a draw below entry i.
  int32_t launchThresholds[launchKindCount] = {};
};

class World {
 public:
  // A world drawn on `surface`, which outlives it.
  explicit World(Surface& surface) : surface_(&surface) {}
  // Deletes the objects still on its lists.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Surface& surface() const { return *surface_; }
  // The window the world's surface is shown in: where the game's sounds and requests go.
  GameWindow& window() const;

  // Every object, newest first, and the two groups that collide: each object is on the object
  // list and on at most one of the groups. The object list owns its objects.
  GameObject* objectList = nullptr;
  GameObject* hostileList = nullptr;
  GameObject* defenseList = nullptr;
  KeptObjects kept;

  uint32_t score = 0;
  bool scoreChanged = false;
  int32_t waveNumber = 0;
  WaveSettings wave;

  GameState gameState = GameState::Title;
  int32_t stateTick = 0;
  // The table the game thread dispatches the state through; null: the game's own.
  const StateTable* states = nullptr;
  // Set while the player has paused the game (the pause holds the game thread out).
  bool paused = false;

  // The generator's state; `gameRandom` steps it.
  uint32_t randomSeed = 0;
  // Blasts alive, and launched objects alive (missiles are not counted).
  int16_t liveBlasts = 0;
  int16_t liveHostileCount = 0;
  // The next segment id a popup text takes.
  int32_t popupSegmentPool = 60;
  // Atomic because the window's paint handling sets it without the game mutex.
  std::atomic<bool> repaintPending{true};

  // What the game thread and the user-interface thread share: the mutex that guards everything
  // above, the timer's tick event, and the event the name dialog posts when it is done.
  GameMutex gameMutex;
  // How long each taker of the mutex waits for it.
  LockLimits lockLimits;
  EventSem tickEvent;
  EventSem dialogDoneEvent;
  // The user-interface thread's counted hold on the game (see `holdGame`): all holds share the
  // one acquisition in `sharedHold`, declared after the mutex so that it goes first.
  std::atomic<int> holdCount{0};
  GameLock sharedHold;

  // The run's high-score table: loaded at start-up and changed only by a new high score. The
  // store a new score is written to at once (the profile), if any; a store that goes clears it.
  HighScoreTable highScores{};
  std::atomic<ProfileStore*> profileStore{nullptr};

  // What the dialogs hand the game. The name the player typed is filled by the name dialog on
  // the user-interface thread before it posts `dialogDoneEvent` and read by the game thread after
  // its wait; it is kept from one entry to the next.
  char enteredName[enteredNameLength + 1] = {};
  // What the restart dialog returned: check value in bits 31..16, wave in 15..8, shield in 7..0;
  // 0: none.
  uint32_t restartResult = 0;

  // The record of the game in play, kept while `recording` is set (from a game's start to its
  // end, under the game mutex); `recordEnded`, when set, is handed each record as it ends.
  GameRecord record;
  bool recording = false;
  // A function with its owner's context: the shell hands the store that keeps the games.
  std::function<void(const GameRecord&)> recordEnded;
  // The replay being played in this world, if any: it feeds the recorded inputs, and the
  // player's clicks and the high-score entry do nothing while it plays.
  ReplayRun* replay = nullptr;

 private:
  Surface* surface_;
};
