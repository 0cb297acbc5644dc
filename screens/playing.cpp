// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The Playing state's tick.
#include "screens/playing.h"

#include "hostiles/wave_generator.h"
#include "world/game_object.h"
#include "world/game_state.h"
#include "world/status_display.h"

void playingTick(World& w) {
  // Stops at the period's end: from then on no launches, and the wave waits for an empty field.
  if (w.stateTick < w.wave.waveDurationTicks) ++w.stateTick;
  if (w.stateTick < w.wave.waveDurationTicks && w.liveHostileCount < w.wave.maxHostiles) launchHostile(w);
  checkCollisions(w);
  // Objects destroyed by this pass are still listed, so the wave ends at the earliest next tick.
  if (w.stateTick >= w.wave.waveDurationTicks && w.hostileList == nullptr)
    enterState(w, GameState::WaveEnded);
  updateScoreDisplay(w);
}
