// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Waves 1 to 50 played headless and unpaced by the scripted player, each from its incoming-wave
// screen through play, the restart code (clicked away on the planet) and the report between
// waves, at 900 × 902: ticks a second, and the worst and the 99th-percentile tick; against the
// baseline of one memcpy of the whole frame, timed in the same run (what each tick cost when the
// whole frame was presented).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "core/game_control.h"
#include "core/game_thread.h"
#include "platform/settings.h"
#include "platform/surface.h"
#include "render/view_transform.h"
#include "screens/wave_flow.h"
#include "tools/painting_window.h"
#include "tools/wave_scene.h"
#include "world/blast.h"
#include "world/game_object.h"
#include "world/kept_objects.h"
#include "world/status_display.h"

namespace {

using Clock = std::chrono::steady_clock;

Point pixelOf(Point world) { return transformPoint(viewTransformFor(settings.windowSize), world); }

void BM_WholeWaves(benchmark::State& state) {
  PaintingWindow window;
  settings.windowSize = 9;
  prepareSurface(9);
  std::vector<double> ticks;  // seconds each
  double wall = 0;
  int wavesWon = 0;
  for (auto _ : state) {
    ticks.clear();
    wavesWon = 0;
    const auto start = Clock::now();
    for (int wave = 1; wave <= 50; ++wave) {
      stopGame();
      startGame(wave - 1, 100);
      world().randomSeed = 0x3A7E + static_cast<uint32_t>(wave);
      // Until the next wave's screen counts on, or the planet is lost (the name dialog would
      // follow) or the last wave is won.
      while (world().waveNumber <= wave && world().gameState != GameState::GameOver &&
             world().gameState != GameState::Victory) {
        if (const auto target = nearestHostileInWindow(); target && world().liveBlasts < 4)
          fireBlast(pixelOf(*target));
        if (world().kept.clickPromptText) clickOnWorld(pixelOf({0, 0}));
        const auto tickStart = Clock::now();
        runGameTick();
        ticks.push_back(std::chrono::duration<double>(Clock::now() - tickStart).count());
        if (window.invalidated) world().repaintPending = true;
        window.invalidated = false;
      }
      wavesWon += world().waveNumber > wave || world().gameState == GameState::Victory;
    }
    wall = std::chrono::duration<double>(Clock::now() - start).count();
  }
  stopGame();
  // The baseline: copies of the whole back buffer, as many as it takes to time them well.
  const std::vector<uint32_t>& back = gameSurface().backBuffer();
  std::vector<uint32_t> copy(back.size());
  constexpr int copies = 500;
  const auto copyStart = Clock::now();
  for (int i = 0; i < copies; ++i) {
    std::memcpy(copy.data(), back.data(), back.size() * sizeof back[0]);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  const double frameCopy = std::chrono::duration<double>(Clock::now() - copyStart).count() / copies;
  std::sort(ticks.begin(), ticks.end());
  state.counters["ticks"] = static_cast<double>(ticks.size());
  state.counters["ticks_per_s"] = static_cast<double>(ticks.size()) / wall;
  state.counters["worst_tick_ms"] = ticks.back() * 1000;
  state.counters["p99_tick_ms"] = ticks[ticks.size() * 99 / 100] * 1000;
  state.counters["waves_won"] = wavesWon;
  state.counters["frame_copy_us"] = frameCopy * 1e6;
  state.counters["mean_tick_in_frame_copies"] = wall / static_cast<double>(ticks.size()) / frameCopy;
}

BENCHMARK(BM_WholeWaves)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
