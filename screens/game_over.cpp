// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The "GAME OVER" screen: the remaining hostiles go one per tick, and a high score is entered.
#include "screens/game_over.h"

#include <new>

#include "platform/game_window.h"
#include "screens/high_scores.h"
#include "screens/screen_style.h"
#include "screens/wave_flow.h"
#include "world/game_state.h"
#include "world/text_objects.h"

using screen::fullSize;
using screen::lightRed;

void gameOverState(World& w) {
  ++w.stateTick;
  if (w.stateTick == 10) {
    makeObject<FadingText>(w, segmentOf(TextSegment::Line1), "GAME OVER", lightRed, 500, fullSize, 100);
    w.window().enablePause(false);
  } else if (w.stateTick == highScoreEntryTick) {
    enterHighScore(w);
  } else if (w.stateTick == 131) {
    enterState(w, GameState::Title);
  }
  // The newest remaining hostile is destroyed in its own way; it leaves the list at this tick's
  // deletion step, so the next one goes at the next tick.
  if (w.hostileList) w.hostileList->collide(nullptr);
}
