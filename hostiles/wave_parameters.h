// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The settings of the wave in play, loaded from its wave table row when the wave starts.
#pragma once

#include <cstdint>

#include "hostiles/hostile_kind.h"

extern int32_t waveDurationTicks;
extern int32_t speedLevel;
extern int32_t toughnessLevel;
extern int32_t maxHostiles;
extern int32_t fireChance;
// Running sums of the launch weights: kind i is launched for a draw below entry i.
extern int32_t launchThresholds[hostileKindCount];

// Loads the row of the current `waveNumber` (the last row for any wave beyond it).
void loadWaveParameters();
