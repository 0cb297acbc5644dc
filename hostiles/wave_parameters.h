// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The settings of the wave in play, loaded from its wave table row when the wave starts.
#pragma once

#include "world/world.h"

// Loads the row into the world's `wave` record: the row of the current `waveNumber`
// (the last row for any wave beyond it).
void loadWaveParameters(World& w);
