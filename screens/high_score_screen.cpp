// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The high-score screen: ten rows of shrinking size in the sparkle colours.
#include "screens/high_score_screen.h"

#include <cstdio>
#include <new>

#include "platform/game_window.h"
#include "screens/high_scores.h"
#include "world/game_state.h"
#include "world/game_stop.h"
#include "world/spark_burst.h"
#include "world/text_objects.h"

namespace {

constexpr int32_t firstRowTick = 10;
constexpr int32_t rowInterval = 5;

}  // namespace

std::string highScoreRowText(const World& w, int i) {
  const HighScoreEntry& entry = w.highScores.entries[i];
  char text[64];
  std::snprintf(text, sizeof text, "%ld  %-16s  (%ld)", static_cast<long>(entry.scoreValue), entry.playerName,
                static_cast<long>(entry.waveReached));
  return text;
}

void showHighScoreRow(World& w, int i) {
  // Row 0 at the top, each further row 150 lower, a little smaller and a little shorter-lived.
  makeObject<FadingText>(w, segmentOf(TextSegment::Line1) + i, highScoreRowText(w, i).c_str(),
                         sparklePalette[i], 600 - 150 * i, 51000 - 2000 * i, 290 - 10 * i);
}

void highScoresState(World& w) {
  ++w.stateTick;
  if (w.stateTick == 5) {
    stopGame(w);
    w.window().playSound(SoundId::BigExplosion);
    makeObject<LargeSparkBurst>(w, 0, 0);
    makeObject<FadingText>(w, segmentOf(TextSegment::HighScoresTitle), "HIGH SCORES", 0xFFFFFF, 800, 0x10000,
                           300);
  } else if (w.stateTick >= firstRowTick && w.stateTick < firstRowTick + rowInterval * highScoreCount &&
             (w.stateTick - firstRowTick) % rowInterval == 0) {
    showHighScoreRow(w, (w.stateTick - firstRowTick) / rowInterval);
  } else if (w.stateTick == 340) {
    enterState(w, GameState::Intro);
  }
}
