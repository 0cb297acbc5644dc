// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The high-score table: ten entries, best first, kept in the profile as one 240-byte record.
#pragma once

#include <cstdint>
#include <span>

#include "world/high_scores.h"

HighScoreRecord highScoreRecordOf(const HighScoreTable& table);
// The table of a stored record: one shorter than 240 bytes gives ten empty entries. Every name
// is cut to 15 characters and terminated, since a profile file may hold anything.
HighScoreTable highScoreTableOf(std::span<const uint8_t> stored);

// Makes room for score s and returns its place 0..9, or -1 when s does not beat the tenth entry.
// An equal score stays above the new one.
int makeHighScorePlace(HighScoreTable& table, int32_t s);
// Makes room for the entry's score and puts the entry there; false when it does not enter.
bool rankHighScore(HighScoreTable& table, const HighScoreEntry& entry);
