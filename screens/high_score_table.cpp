// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The high-score record's byte layout and the ranking of a new score.
#include "screens/high_score_table.h"

#include <cstring>

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): one table for the whole run,
// outliving every game and world: loaded once, saved on each entry.
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

namespace {

// Turns the score table into a flat byte record and back, and finds where a new score belongs.
// Integers are stored lowest byte first whatever the machine's own byte order. Ranking works in
// place: lower entries are shifted down to open a gap before the new entry is written.
void put32(uint8_t* at, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t get32(const uint8_t* at) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(at[i]) << (8 * i);
  return static_cast<int32_t>(bits);
}

// 4 bytes of score, 4 of wave and 16 of name: 24 an entry, 240 for ten.
constexpr std::size_t entrySize = sizeof(HighScoreEntry);

}  // namespace

HighScoreRecord highScoreRecordOf(const HighScoreTable& table) {
  HighScoreRecord record{};
  for (int i = 0; i < highScoreCount; ++i) {
    uint8_t* at = record.data() + entrySize * i;
    const HighScoreEntry& entry = table.entries[i];
    put32(at, entry.scoreValue);
    put32(at + 4, entry.waveReached);
    std::memcpy(at + 8, entry.playerName, sizeof entry.playerName);
  }
  return record;
}

HighScoreTable highScoreTableOf(std::span<const uint8_t> stored) {
  HighScoreTable table{};
  // Checked before any read, so the loop below cannot run past the end of a short record.
  if (stored.size() < highScoreRecordSize) return table;
  for (int i = 0; i < highScoreCount; ++i) {
    const uint8_t* at = stored.data() + entrySize * i;
    HighScoreEntry& entry = table.entries[i];
    entry.scoreValue = get32(at);
    entry.waveReached = get32(at + 4);
    std::memcpy(entry.playerName, at + 8, sizeof entry.playerName);
    entry.playerName[playerNameLength] = '\0';
  }
  return table;
}

int makeHighScorePlace(HighScoreTable& table, int32_t s) {
  if (table.entries[highScoreCount - 1].scoreValue >= s) return -1;
  // The shifting starts at the ninth entry, which overwrites the tenth. With 90, 70, 50 and lower
  // scores, 60 moves everything from the 50 down by one and returns 2; that place still holds the
  // old 50 until the caller fills it.
  int i = highScoreCount - 1;
  while (--i >= 0 && table.entries[i].scoreValue < s) table.entries[i + 1] = table.entries[i];
  return i + 1;
}

bool rankHighScore(HighScoreTable& table, const HighScoreEntry& entry) {
  const int place = makeHighScorePlace(table, entry.scoreValue);
  if (place < 0) return false;
  table.entries[place] = entry;
  return true;
}
