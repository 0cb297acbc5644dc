// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The high-score table's entries as the world keeps them and the profile stores them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int highScoreCount = 10;
inline constexpr int playerNameLength = 15;

struct HighScoreEntry {
  int32_t scoreValue;
  int32_t waveReached;
  // Upper case, zero-terminated; the bytes after the zero have no meaning.
  char playerName[playerNameLength + 1];
};

struct HighScoreTable {
  HighScoreEntry entries[highScoreCount];
};

// The stored record is this layout byte for byte, little-endian.
static_assert(sizeof(HighScoreEntry) == 24);
static_assert(offsetof(HighScoreEntry, scoreValue) == 0);
static_assert(offsetof(HighScoreEntry, waveReached) == 4);
static_assert(offsetof(HighScoreEntry, playerName) == 8);
static_assert(sizeof(HighScoreTable) == 240);

inline constexpr std::size_t highScoreRecordSize = sizeof(HighScoreTable);
using HighScoreRecord = std::array<uint8_t, highScoreRecordSize>;
