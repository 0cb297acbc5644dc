// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The "WAVE ENDED" screen: the bonus, then the restart code and the wait for a click on the world.
#include "screens/wave_ended.h"

#include <cstdio>
#include <new>

#include "hostiles/wave_table.h"
#include "platform/game_window.h"
#include "screens/restart_code.h"
#include "screens/screen_style.h"
#include "screens/wave_flow.h"
#include "world/game_state.h"
#include "world/kept_objects.h"
#include "world/shield.h"
#include "world/status_display.h"
#include "world/text_objects.h"

using screen::cyan;
using screen::fullSize;
using screen::halfSize;
using screen::lightRed;
using screen::yellow;

namespace {

// While the prompt is shown the screen stands at this tick.
constexpr int32_t waitingTick = 41;
constexpr int32_t lastTick = 60;

uint32_t bonusOf(int32_t wave) { return static_cast<uint32_t>(wave) * 100; }

void showBonus(World& w) {
  makeObject<FadingText>(w, segmentOf(TextSegment::Line1), "WAVE ENDED", cyan, 500, fullSize, 45);
  makeObject<FadingText>(w, segmentOf(TextSegment::Line5), bonusText(w.waveNumber).c_str(), yellow, 300,
                         halfSize, 45);
  w.score += bonusOf(w.waveNumber);
  w.scoreChanged = true;
  updateScoreDisplay(w);
  w.window().invalidate();
}

void showRestartCode(World& w) {
  w.kept.restartCaptionText = makeObject<CenteredText>(w, segmentOf(TextSegment::Line2),
                                                       "YOUR RESTART CODE IS", cyan, -300, halfSize);
  w.kept.restartCodeText = makeObject<CenteredText>(w, segmentOf(TextSegment::Line3),
                                                    currentRestartCode(w).c_str(), lightRed, -500, fullSize);
  w.kept.clickPromptText = makeObject<CenteredText>(w, segmentOf(TextSegment::Line4),
                                                    "CLICK ON WORLD TO CONTINUE...", cyan, -700, halfSize);
}

}  // namespace

std::string bonusText(int32_t wave) {
  char text[48];
  std::snprintf(text, sizeof text, "%lu BONUS FOR SURVIVING WAVE", static_cast<unsigned long>(bonusOf(wave)));
  return text;
}

std::string currentRestartCode(World& w) {
  char code[7];
  const int32_t shield = w.kept.shieldObject ? w.kept.shieldObject->strength : 0;
  encodeRestartCode(static_cast<uint32_t>(w.waveNumber), static_cast<uint32_t>(shield), code);
  return code;
}

void waveEndedState(World& w) {
  ++w.stateTick;
  switch (w.stateTick) {
    case 1:
      w.window().enablePause(false);
      break;
    case 10:
      showBonus(w);
      break;
    case 40:
      // The last wave gives no code: there is no wave after it to restart at.
      if (w.waveNumber < lastWave) showRestartCode(w);
      break;
    default:
      if (w.stateTick > waitingTick && w.kept.clickPromptText) --w.stateTick;
      if (w.stateTick > lastTick) enterState(w, GameState::BetweenWaves);
      break;
  }
}
