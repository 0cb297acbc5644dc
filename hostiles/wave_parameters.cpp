// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The wave parameters and their loading from the wave table.
#include "hostiles/wave_parameters.h"

#include "hostiles/hostile_kinds.h"
#include "hostiles/wave_table.h"
#include "world/game_state.h"
#include "world/status_display.h"

void loadWaveParameters(World& w) {
  int row = w.waveNumber - 1;
  if (row > waveCount - 1) row = waveCount - 1;
  // Only a game in progress loads a wave, and it keeps waveNumber at 1 or more; a stray
  // 0 reads the first row rather than memory before the table.
  if (row < 0) row = 0;
  const WaveRow& settings = waveTable[row];
  w.wave.waveDurationTicks = settings.seconds * 1000 / tickMilliseconds;
  w.wave.speedLevel = settings.speedLevel;
  w.wave.toughnessLevel = settings.toughnessLevel;
  w.wave.maxHostiles = settings.maxHostiles;
  w.wave.fireChance = settings.fireChance;
  int32_t sum = 0;
  for (int i = 0; i < hostileKindCount; ++i) {
    sum += hostileKinds[i]->launchWeights[row];
    w.wave.launchThresholds[i] = sum;
  }
}
