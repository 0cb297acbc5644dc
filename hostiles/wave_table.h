// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The fixed table of the 50 waves: launch weights and the wave's pace, toughness and limits.
#pragma once

#include <array>
#include <cstdint>

// Bytes 0..8 are the launch weights in `HostileKind` order (thousandths per attempt).
inline constexpr int waveByteSeconds = 9;
inline constexpr int waveByteSpeedLevel = 10;
inline constexpr int waveByteToughnessLevel = 11;
inline constexpr int waveByteMaxHostiles = 12;
inline constexpr int waveByteFireChance = 13;

using WaveRow = std::array<uint8_t, 14>;
inline constexpr int waveCount = 50;
// Surviving it wins the game; it has no restart code.
inline constexpr int32_t lastWave = waveCount;
using WaveTable = std::array<WaveRow, waveCount>;

// Row w - 1 holds wave w.
extern const WaveTable waveTable;
