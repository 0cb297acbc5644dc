// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Turning a restart result into a new game.
#include "core/restart_game.h"

#include <algorithm>

#include "core/game_control.h"
#include "screens/restart_code.h"
#include "world/shield.h"

RestartPoint restartPointOf(uint32_t result) {
  // Bits 8 to 15 hold the wave and bits 0 to 7 the shield: 0x0C32 gives wave 12 and shield 50,
  // while a wave byte of 0xFF is cut to lastRestartWave.
  const int wave = static_cast<int>((result >> 8) & 0xFFu);
  const int shield = static_cast<int>(result & 0xFFu);
  return {std::min(wave, lastRestartWave), std::min(shield, fullShieldStrength)};
}

bool restartGameFrom(World& w, uint32_t result) {
  if (result == 0) return false;
  // Tested before anything is stopped, so a mismatch returns without touching the world.
  if ((result >> 16) != restartCheckValue) return true;
  const bool stopped = stopGameKeepingScore(w);
  const RestartPoint start = restartPointOf(result);
  startGame(w, start.wave, start.shield);
  return !stopped;
}
