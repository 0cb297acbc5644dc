// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The fixed table of the 50 waves: each wave's pace, toughness and limits.
#pragma once

#include <array>
#include <cstdint>

// How often a wave launches each kind is the kind's own (`HostileKind::launchWeights`).
struct WaveRow {
  uint8_t seconds;  // the launching period
  uint8_t speedLevel;
  uint8_t toughnessLevel;
  uint8_t maxHostiles;
  uint8_t fireChance;  // thousandths per tick
};

inline constexpr int waveCount = 50;
// Surviving it wins the game; it has no restart code.
inline constexpr int32_t lastWave = waveCount;
using WaveTable = std::array<WaveRow, waveCount>;

// Row w - 1 holds wave w.
extern const WaveTable waveTable;
