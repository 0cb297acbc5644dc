// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The population report between waves, with the ship that gets away.
#include "screens/between_waves.h"

#include <cstdio>
#include <new>

#include "hostiles/wave_table.h"
#include "screens/escaping_ship.h"
#include "screens/screen_style.h"
#include "screens/wave_flow.h"
#include "world/game_state.h"
#include "world/status_display.h"
#include "world/text_objects.h"

using screen::cyan;
using screen::halfSize;

// Runs the interlude after a wave as a timeline: each call of the state function advances the
// world's tick count, and at ticks 1, 21 and 41 it adds an object without keeping a pointer to it.
// At tick 150 it picks the next state. Both texts and that choice treat the last wave apart.
std::string departureText(int32_t wave) {
  return wave == lastWave ? "THE LAST TIBBONS GET AWAY..." : "SOME TIBBONS GET AWAY BETWEEN WAVES...";
}

std::string populationText(int32_t wave) {
  if (wave == lastWave) return "NONE OF THE POPULATION IS LEFT.";
  // Each wave sends two per cent of the population away.
  char text[48];
  // Wave 7 gives 100 - 14 = 86; the doubled percent sign prints a single one.
  std::snprintf(text, sizeof text, "%d%% OF THE POPULATION IS LEFT.", static_cast<int>(100 - 2 * wave));
  return text;
}

void betweenWavesState(World& w) {
  ++w.stateTick;
  switch (w.stateTick) {
    case 1:
      makeObject<FadingText>(w, segmentOf(TextSegment::Line1), departureText(w.waveNumber).c_str(), cyan, 300,
                             halfSize, 135);
      break;
    case 21:
      makeObject<EscapingShip>(w, 0, 0);
      break;
    case 41:
      makeObject<FadingText>(w, segmentOf(TextSegment::Line2), populationText(w.waveNumber).c_str(), cyan,
                             -300, halfSize, 95);
      break;
    case 150:
      // waveNumber is still the finished wave here; incomingWaveState raises it on its own first
      // tick.
      enterState(w, w.waveNumber == lastWave ? GameState::Victory : GameState::IncomingWave);
      break;
    default:
      break;
  }
}
