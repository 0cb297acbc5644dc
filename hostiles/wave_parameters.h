// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The settings of the wave in play, loaded from its wave table row when the wave starts.
#pragma once

#include <cstdint>

#include "hostiles/hostile_kind.h"
#include "world/world.h"

// They live in the world's `wave` record.
static_assert(launchKindCount == hostileKindCount);

// Loads the row of the current `waveNumber` (the last row for any wave beyond it).
void loadWaveParameters();
