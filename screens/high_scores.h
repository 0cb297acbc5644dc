// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Entering a new high score at the end of a game, and the high-score screen.
#pragma once

#include "screens/high_score_entry.h"
#include "screens/high_score_screen.h"
#include "screens/high_score_table.h"
