// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Entering a high score: the name the player typed and the entry into the table.
#pragma once

#include <string_view>

#include "screens/high_score_table.h"
#include "world/world.h"

// The name typed lives in the world's `enteredName`.
static_assert(enteredNameLength == playerNameLength);

// What the name dialog stores: at most 15 characters, upper-cased, zero-terminated.
void setEnteredName(World& w, std::string_view typed);

// Run by the game-over screen on the game thread, holding `gameMutex`: when the score earns a
// place, has the user-interface thread ask for the name, waits for it, stores the entry and
// saves the table at once. A replay asks nothing and stores nothing.
void enterHighScore(World& w);

// The game-over screen's tick at which enterHighScore runs.
inline constexpr int highScoreEntryTick = 20;
// A game left on its game-over screen before that tick (a new game, another screen, the program
// ending) still enters a score that earns a place, with the empty name the name dialog's own
// empty answer gives: a score that qualified is never lost for leaving early. Holding
// `gameMutex`, or with the game thread gone.
void enterHighScoreOfLeftGame(World& w);
