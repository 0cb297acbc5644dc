// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Handing a typical play frame over to the window: the surface's present against copying just the
// pixels that changed (and against copying the whole frame, as a present once did), at 900 × 902.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <span>
#include <vector>

#include "core/game.h"
#include "core/game_thread.h"
#include "hostiles/wave_parameters.h"
#include "render/surface.h"
#include "tools/wave_scene.h"
#include "world/blast.h"
#include "world/game_object.h"

namespace {

constexpr int wave = 20;
constexpr uint32_t seed = 0xF4A3E;
constexpr int frames = 3000;  // every benchmark plays the same frames

using Clock = std::chrono::steady_clock;

size_t fieldPixels() { return 900 * 902; }

// A wave played by the scripted player whose launching never ends, so that the field stays as
// busy as the wave makes it; ticked as the game thread ticks, less the present.
class BusyWave {
 public:
  BusyWave() {
    prepareSurface(world(), 9);
    restart();
    for (int i = 0; i < 200; ++i) tick();  // into the thick of it
    surface().present();
    surface().takeChangedRegion();
  }
  ~BusyWave() { clearWorld(world()); }

  World& world() { return game_.world(); }
  Surface& surface() { return game_.surface(); }

  void tick() {
    while (world().liveBlasts < 4 && fireAtNearestHostile(world())) {
    }
    const auto index = static_cast<unsigned>(world().gameState);
    if (stateFunctions[index]) stateFunctions[index](world());
    if (world().repaintPending) repaintWorld(world());
    deleteDeadObjects(world());
    tickAllObjects(world());
    // A lost planet would lead to the name dialog: the same wave begins again instead.
    if (world().gameState != GameState::Playing) restart();
  }

 private:
  void restart() {
    startWaveScene(world(), wave, seed);
    world().wave.waveDurationTicks = 1 << 30;
    world().repaintPending = false;
  }

  Game game_;
};

// The runs of pixels (first, count) where the back buffer differs from `shown`.
void findChangedRuns(std::span<const uint32_t> back, const std::vector<uint32_t>& shown,
                     std::vector<std::pair<size_t, size_t>>& runs) {
  runs.clear();
  for (size_t p = 0; p < back.size(); ++p) {
    if (back[p] == shown[p]) continue;
    size_t end = p + 1;
    while (end < back.size() && back[end] != shown[end]) ++end;
    runs.emplace_back(p, end - p);
    p = end;
  }
}

void copyRuns(std::span<const uint32_t> from, std::vector<uint32_t>& to,
              const std::vector<std::pair<size_t, size_t>>& runs) {
  for (auto [first, count] : runs) std::memcpy(to.data() + first, from.data() + first, count * 4);
}

// Each benchmark plays the same frames and, untimed, finds the pixels that changed in each and
// reads the surface's front buffer, which leaves the back buffer, the front buffer and the copy
// below as warm in the caches for every contender (in the game the window reads the front
// buffer where it changed); then it times its own way of handing the frame over.
template <class HandOver>
void playFrames(benchmark::State& state, HandOver handOver) {
  double changed = 0;
  for (auto _ : state) {
    BusyWave play;
    std::vector<uint32_t> shown(play.surface().backBuffer());
    std::vector<std::pair<size_t, size_t>> runs;
    Clock::duration spent{};
    for (int i = 0; i < frames; ++i) {
      play.tick();
      findChangedRuns(play.surface().backBuffer(), shown, runs);
      play.surface().withFrontBuffer([](const uint32_t* pixels, int width, int height) {
        uint32_t sum = 0;
        for (size_t p = 0; p < static_cast<size_t>(width) * height; p += 16) sum += pixels[p];
        benchmark::DoNotOptimize(sum);
      });
      const auto start = Clock::now();
      handOver(play.surface(), shown, runs);
      spent += Clock::now() - start;
      benchmark::DoNotOptimize(shown.data());
      for (auto [first, count] : runs) changed += static_cast<double>(count);
      copyRuns(play.surface().backBuffer(), shown, runs);
      play.surface().present();  // a no-op after the surface's own present
    }
    state.SetIterationTime(std::chrono::duration<double>(spent).count() / frames);
  }
  state.counters["changed_%_of_frame"] =
      100.0 * changed / static_cast<double>(state.iterations()) / frames / (900.0 * 902.0);
}

void BM_Present(benchmark::State& state) {
  playFrames(state, [](Surface& surface, std::vector<uint32_t>&,
                       const std::vector<std::pair<size_t, size_t>>&) { surface.present(); });
}

// The least a present could do: copy exactly the runs of pixels that changed.
void BM_CopyChangedPixels(benchmark::State& state) {
  playFrames(state, [](Surface& surface, std::vector<uint32_t>& shown,
                       const std::vector<std::pair<size_t, size_t>>& runs) {
    copyRuns(surface.backBuffer(), shown, runs);
  });
}

// What every tick cost before: the whole frame.
void BM_CopyWholeFrame(benchmark::State& state) {
  std::vector<uint32_t> front(fieldPixels());
  playFrames(state, [&front](Surface& surface, std::vector<uint32_t>&,
                             const std::vector<std::pair<size_t, size_t>>&) {
    std::memcpy(front.data(), surface.backBuffer().data(), front.size() * 4);
  });
}

}  // namespace

BENCHMARK(BM_Present)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyChangedPixels)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyWholeFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
