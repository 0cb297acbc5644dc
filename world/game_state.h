// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game state and the tick count within it, which every screen and the hostiles look at.
#pragma once

#include <cstdint>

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

// From a game's first wave until it has ended: the screens of a game rather than of the attract
// loop, game over and victory included.
constexpr bool isGameScreen(GameState state) {
  switch (state) {
    case GameState::IncomingWave:
    case GameState::Playing:
    case GameState::WaveEnded:
    case GameState::BetweenWaves:
    case GameState::GameOver:
    case GameState::Victory:
      return true;
    default:
      return false;
  }
}

// The length of one game tick: every duration in the game is a number of them.
inline constexpr int32_t tickMilliseconds = 50;

class World;

void enterState(World& w, GameState state);
