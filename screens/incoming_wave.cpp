// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The "INCOMING WAVE" screen: the next wave's number and parameters, then play.
#include "screens/incoming_wave.h"

#include <new>

#include "hostiles/wave_parameters.h"
#include "platform/game_window.h"
#include "render/view_transform.h"
#include "screens/screen_style.h"
#include "screens/wave_flow.h"
#include "world/game_state.h"
#include "world/kept_objects.h"
#include "world/status_display.h"
#include "world/text_objects.h"

using screen::cyan;
using screen::fullSize;

void incomingWaveState(World& w) {
  ++w.stateTick;
  if (w.stateTick == 1) {
    w.window().enablePause(false);
    // The old number is erased under the old view, the new one drawn under the reset view.
    deleteKeptObject(w.kept.waveNumberText);
    ++w.waveNumber;
    // Undoes any zoom of the introduction; the repaint it asks for redraws the whole world.
    resetViewTransform(w.surface());
    showWaveNumber(w);
    makeObject<BlinkingText>(w, segmentOf(TextSegment::Line1), "INCOMING WAVE", cyan, 400, fullSize, 35);
    loadWaveParameters(w);
  } else if (w.stateTick == 66) {
    enterState(w, GameState::Playing);
    w.window().enablePause(true);
  }
}
