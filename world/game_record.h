// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The record of a game as it is played: its start, the inputs that changed its world, and checks
// of that world at a fixed pace, so that the game can be played again tick for tick.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class World;

// What the player did that changes the world. Holds and pauses change nothing and are not kept.
enum class RecordedKind : uint8_t {
  Blast = 1,  // a blast set off at (x, y) in world units
  Click = 2,  // the click at (x, y) in world units that took the restart code away
  Name = 3,   // the name given to a high score
};

struct RecordedInput {
  // The number of ticks of the game that had run when the input took effect.
  uint32_t tick = 0;
  RecordedKind kind = RecordedKind::Blast;
  int32_t x = 0;
  int32_t y = 0;
  std::string name;
  friend bool operator==(const RecordedInput&, const RecordedInput&) = default;
};

// A check of the world is taken after every this many ticks of a game.
inline constexpr uint32_t worldCheckInterval = 20;

struct GameRecord {
  // The generator's state, the wave before the first one played, and the shield, as the game began.
  uint32_t seed = 0;
  int32_t startWave = 0;
  int32_t startShield = 0;
  // The segment the next score popup takes: popups cycle through their segments across games.
  int32_t popupSegment = 60;
  // The ticks the game ran, to its end or to where it was left.
  uint32_t ticks = 0;
  std::vector<RecordedInput> inputs;
  // worldCheck() after tick worldCheckInterval * (i + 1).
  std::vector<uint32_t> checks;
  // The game ran to its end (lost or won), rather than being left for another or for the title.
  bool finished = false;
  uint32_t finalScore = 0;
  int32_t finalWave = 0;
  friend bool operator==(const GameRecord&, const GameRecord&) = default;

  // The name given to the game's high score; empty when it earned none.
  [[nodiscard]] std::string playerName() const;
};

// A hash of everything in the world that decides what comes next: the score, wave, state and its
// tick, the generator, the counts, and each object's place, strength and step. What only drawing
// depends on (whether an object is drawn, its last transform) is left out, so that repaints and
// the size of the window do not change it.
uint32_t worldCheck(const World& w);

// The recording in the world, on the thread that holds the game mutex. Each does nothing
// while no game is recorded.
void beginRecord(World& w, int32_t wave, int32_t shield);
void recordInput(World& w, RecordedKind kind, int32_t x, int32_t y, const char* name = "");
// After each tick of the game: counts it, takes the check when due, and ends the record as the
// game leaves its screens.
void recordTick(World& w);
// The game was left (a new game, a restart, or back to the title).
void endRecordLeft(World& w);
