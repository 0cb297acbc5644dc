// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The high-score screen: the table shown row by row.
#pragma once

#include <string>

#include "world/world.h"

// The text of row i: "%ld  %-16s  (%ld)" of score, name and wave.
std::string highScoreRowText(const World& w, int i);
void showHighScoreRow(World& w, int i);

// The state function of the high-score screen.
void highScoresState(World& w);
