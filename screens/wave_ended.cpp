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

void showBonus() {
  makeObject<FadingText>(segmentOf(TextSegment::Line1), "WAVE ENDED", cyan, 500, fullSize, 45);
  makeObject<FadingText>(segmentOf(TextSegment::Line5), bonusText(world().waveNumber).c_str(), yellow, 300,
                         halfSize, 45);
  world().score += bonusOf(world().waveNumber);
  world().scoreChanged = true;
  updateScoreDisplay();
  gameWindow().invalidate();
}

void showRestartCode() {
  world().kept.restartCaptionText =
      makeObject<CenteredText>(segmentOf(TextSegment::Line2), "YOUR RESTART CODE IS", cyan, -300, halfSize);
  world().kept.restartCodeText = makeObject<CenteredText>(
      segmentOf(TextSegment::Line3), currentRestartCode().c_str(), lightRed, -500, fullSize);
  world().kept.clickPromptText = makeObject<CenteredText>(
      segmentOf(TextSegment::Line4), "CLICK ON WORLD TO CONTINUE...", cyan, -700, halfSize);
}

}  // namespace

std::string bonusText(int32_t wave) {
  char text[48];
  std::snprintf(text, sizeof text, "%lu BONUS FOR SURVIVING WAVE", static_cast<unsigned long>(bonusOf(wave)));
  return text;
}

std::string currentRestartCode() {
  char code[7];
  const int32_t shield = world().kept.shieldObject ? world().kept.shieldObject->strength : 0;
  encodeRestartCode(static_cast<uint32_t>(world().waveNumber), static_cast<uint32_t>(shield), code);
  return code;
}

void waveEndedState(World& w) {
  ++w.stateTick;
  switch (w.stateTick) {
    case 1:
      gameWindow().enablePause(false);
      break;
    case 10:
      showBonus();
      break;
    case 40:
      // The last wave gives no code: there is no wave after it to restart at.
      if (w.waveNumber < lastWave) showRestartCode();
      break;
    default:
      if (w.stateTick > waitingTick && w.kept.clickPromptText) --w.stateTick;
      if (w.stateTick > lastTick) enterState(GameState::BetweenWaves);
      break;
  }
}
