// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The ids of the seven sound effects: what game code asks the window to play.
#pragma once

#include <cstdint>

enum class SoundId : int32_t {
  Explosion = 901,
  BigExplosion = 902,
  MissileLaunch = 903,
  ShieldHit = 904,
  EnergyRelease = 905,
  Victory = 906,
  Title = 907,
};

constexpr int32_t soundOf(SoundId id) { return static_cast<int32_t>(id); }
