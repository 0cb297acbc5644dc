// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The high-score table: ten entries, best first, kept in the profile as one 240-byte record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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

// Held for the whole run; loaded at start-up and changed only by a new high score.
extern HighScoreTable highScoreTable;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

HighScoreRecord highScoreRecordOf(const HighScoreTable& table);
// The table of a stored record: one shorter than 240 bytes gives ten empty entries. Every name
// is cut to 15 characters and terminated, since a profile file may hold anything.
HighScoreTable highScoreTableOf(std::span<const uint8_t> stored);

// Makes room for score s and returns its place 0..9, or -1 when s does not beat the tenth entry.
// An equal score stays above the new one.
int makeHighScorePlace(HighScoreTable& table, int32_t s);
// Makes room for the entry's score and puts the entry there; false when it does not enter.
bool rankHighScore(HighScoreTable& table, const HighScoreEntry& entry);
