// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The cost of one Playing tick at the busiest waves, four blasts in flight, at 900 × 902.
#include <benchmark/benchmark.h>

#include <chrono>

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
  world().states = &onlyPlaying;
  prepareSurface(9);
  startWaveScene(static_cast<int>(state.range(0)), 0xBE7C4);
  world().repaintPending = false;
  // The launching period never ends here, so the field stays as full as the wave allows.
  world().wave.waveDurationTicks = 1 << 30;
  // Fill the field first.
  for (int i = 0; i < 400 && world().liveHostileCount < world().wave.maxHostiles; ++i) runGameTick(world());
  int64_t hostileTicks = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Four blasts at all times: at the nearest hostile, or at the planet's edge when none is near.
    while (world().liveBlasts < 4)
      if (!fireAtNearestHostile()) makeObject<Blast>(world(), 200, 200);
    runGameTick(world());
    if (world().gameState != GameState::Playing) {
      state.PauseTiming();
      startWaveScene(static_cast<int>(state.range(0)), 0xBE7C4);
      world().wave.waveDurationTicks = 1 << 30;
      state.ResumeTiming();
    }
    hostileTicks += world().liveHostileCount;
  }
  // Percent of the 50 ms a tick may take (wall clock, the rare restarts of a lost wave included).
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (state.iterations() > 0)
    state.counters["share_of_50ms_%"] =
        100 * elapsed.count() / static_cast<double>(state.iterations()) / tickSeconds;
  state.counters["launched_alive"] =
      benchmark::Counter(static_cast<double>(hostileTicks), benchmark::Counter::kAvgIterations);
  clearWorld(world());
}

BENCHMARK(playingTickAtWave)->Arg(44)->Arg(49)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
