// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The cost of one Playing tick at the busiest waves, four blasts in flight, at 900 × 902.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/game.h"
#include "core/game_thread.h"
#include "hostiles/hostile_count.h"
#include "hostiles/wave_generator.h"
#include "hostiles/wave_parameters.h"
#include "screens/playing.h"
#include "tools/wave_scene.h"
#include "world/blast.h"
#include "world/game_object.h"

namespace {

constexpr double tickSeconds = 0.050;

// Only the wave runs: the screens after it would wait for clicks and dialogs.
const StateTable onlyPlaying = [] {
  StateTable table{};
  table[static_cast<int>(GameState::Playing)] = playingTick;
  return table;
}();

void playingTickAtWave(benchmark::State& state) {
  Game game;
  World& w = game.world();
  w.states = &onlyPlaying;
  prepareSurface(w, 9);
  startWaveScene(w, static_cast<int>(state.range(0)), 0xBE7C4);
  w.repaintPending = false;
  // The launching period never ends here, so the field stays as full as the wave allows.
  w.wave.waveDurationTicks = 1 << 30;
  // Fill the field first.
  for (int i = 0; i < 400 && w.liveHostileCount < w.wave.maxHostiles; ++i) runGameTick(w);
  int64_t hostileTicks = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Four blasts at all times: at the nearest hostile, or at the planet's edge when none is near.
    while (w.liveBlasts < 4)
      if (!fireAtNearestHostile(w)) makeObject<Blast>(w, 200, 200);
    runGameTick(w);
    if (w.gameState != GameState::Playing) {
      state.PauseTiming();
      startWaveScene(w, static_cast<int>(state.range(0)), 0xBE7C4);
      w.wave.waveDurationTicks = 1 << 30;
      state.ResumeTiming();
    }
    hostileTicks += w.liveHostileCount;
  }
  // Percent of the 50 ms a tick may take (wall clock, the rare restarts of a lost wave included).
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0)
    state.counters["share_of_50ms_%"] =
        100 * elapsed.count() / static_cast<double>(state.iterations()) / tickSeconds;
  state.counters["launched_alive"] =
      benchmark::Counter(static_cast<double>(hostileTicks), benchmark::Counter::kAvgIterations);
  clearWorld(w);
}

BENCHMARK(playingTickAtWave)->Arg(44)->Arg(49)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
