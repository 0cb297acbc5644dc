// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The nine kinds the wave generator launches, in the order of the wave table's weight columns.
#pragma once

#include <cstdint>

enum class HostileKind : uint8_t {
  DiveShip = 0,
  Asteroid = 1,
  Sniper = 2,
  Strafer = 3,
  SpiralShip = 4,
  SwoopShip = 5,
  Orbiter = 6,
  Hopper = 7,
  EnergyPack = 8,
};

inline constexpr int hostileKindCount = 9;
