// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The status display: three white labels at half size and the numbers beside them.
#include "world/status_display.h"

#include <cstdio>
#include <new>

#include "world/kept_objects.h"
#include "world/text_objects.h"

namespace {

constexpr uint32_t statusColour = 0xFFFFFF;
constexpr int32_t statusScale = 0x8000;

struct StatusLabel {
  int32_t segmentId;
  const char* text;
  int32_t x, y;
};

// In the order the game start makes them.
// clang-format off
constexpr StatusLabel statusLabels[] = {
    {segmentOf(TextSegment::WaveLabel),   "WAVE",   -950, -950},
    {segmentOf(TextSegment::ScoreLabel),  "SCORE",  500, -950},
    {segmentOf(TextSegment::ShieldLabel), "SHIELD", 550,  900},
};
// clang-format on

constexpr int32_t waveNumberSegment = segmentOf(TextSegment::WaveNumber);
constexpr int32_t scoreNumberSegment = segmentOf(TextSegment::ScoreNumber);

}  // namespace

void createStatusLabels(World& w) {
  // The labels are remembered only by the object list, which owns them.
  for (const StatusLabel& label : statusLabels)
    makeObject<PlacedText>(w, label.segmentId, label.text, statusColour, label.x, label.y, statusScale);
}

void updateScoreDisplay(World& w) {
  if (!w.scoreChanged) return;
  w.scoreChanged = false;
  deleteKeptObject(w.kept.scoreNumberText);
  char text[16];
  std::snprintf(text, sizeof text, "%6lu", static_cast<unsigned long>(w.score));
  w.kept.scoreNumberText =
      makeObject<PlacedText>(w, scoreNumberSegment, text, statusColour, 750, -950, statusScale);
}

void advanceWaveNumber(World& w) {
  ++w.waveNumber;
  showWaveNumber(w);
}

void showWaveNumber(World& w) {
  deleteKeptObject(w.kept.waveNumberText);
  char text[16];
  // Shown as unsigned, as a 32-bit value.
  std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(static_cast<uint32_t>(w.waveNumber)));
  w.kept.waveNumberText =
      makeObject<PlacedText>(w, waveNumberSegment, text, statusColour, -650, -950, statusScale);
}
