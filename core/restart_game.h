// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What the Restart command does with the restart dialog's result.
#pragma once

#include <cstdint>

#include "hostiles/wave_table.h"

class World;

// The wave and shield a restart begins with. A code made by the game always holds a wave of
// 1..49 and a shield of 0..100; a hand-made code that carries the check value with larger
// numbers is held to those bounds, so that it cannot start a game past the last wave or with
// a shield above full strength.
struct RestartPoint {
  int wave;
  int shield;
  friend bool operator==(const RestartPoint&, const RestartPoint&) = default;
};

// The last wave has no code: there is no wave after it to restart at.
inline constexpr int lastRestartWave = lastWave - 1;

RestartPoint restartPointOf(uint32_t result);

// Result 0 does nothing; a valid result stops the game and starts one at its restart point.
// Returns true when the window must quit (a result without the check
// value, or a game that would not stop).
[[nodiscard]] bool restartGameFrom(World& w, uint32_t result);
