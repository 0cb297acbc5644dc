// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The status display: labels and numbers for the wave, the score and the shield.
#pragma once

#include <cstdint>

class World;

// Makes the "WAVE", "SCORE" and "SHIELD" labels, in that order.
void createStatusLabels(World& w);
// Replaces the score number when `scoreChanged` is set.
void updateScoreDisplay(World& w);
// Adds one to `waveNumber` and replaces the wave number's text.
void advanceWaveNumber(World& w);
// Replaces the wave number's text with the current `waveNumber`.
void showWaveNumber(World& w);
