// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The recorded fifty-wave game (fifty_waves.tibbonreplay, written by recording_bench with
// TIBBON_REPLAY_OUT) replayed headless and unpaced at 900 x 902, as `tibbon --timedemo` plays it
// in the window: frames a second and the frame-time percentiles. The baseline is one memcpy of the
// whole frame, timed in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <variant>
#include <vector>

#include "core/game.h"
#include "core/game_thread.h"
#include "core/replay_run.h"
#include "render/surface.h"
#include "screens/replay_file.h"
#include "tools/painting_window.h"
#include "tools/wave_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes the value at index size * perThousand / 1000 of an ascending list, without interpolating:
// of 200 frames, 990 gives index 198. The clamp keeps 1000 on the last element. The list must not
// be empty, since size() - 1 would wrap round.
double percentile(const std::vector<double>& sorted, int perThousand) {
  return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<std::size_t>(perThousand) / 1000)];
}

void BM_TimedemoHeadless(benchmark::State& state) {
  Game game;
  World& w = game.world();
  std::ifstream in(TIBBON_BENCH_REPLAY, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto read = decodeReplay(bytes);
  if (const ReplayError* error = std::get_if<ReplayError>(&read)) {
    state.SkipWithError(replayErrorText(*error).data());
    return;
  }
  PaintingWindow window{w.surface()};
  prepareSurface(w, 9);
  std::vector<double> frames;
  double seconds = 0;
  ReplayEnd end;
  for (auto _ : state) {
    ReplayRun run;
    // Copied, not moved, so that another pass of the loop would find the decoded record still
    // whole.
    run.record = std::get<GameRecord>(read);
    frames.clear();
    frames.reserve(run.record.ticks);
    startReplay(w, run);
    const auto start = Clock::now();
    // Nothing in this loop sets the outcome: the ticks do, through the world that startReplay tied
    // to this run.
    while (run.end.outcome == ReplayOutcome::Playing) {
      const auto frameStart = Clock::now();
      runGameTick(w);
      // Stands in for the window's repaint: the request is handed to the next tick, then cleared
      // so that it counts once.
      if (window.invalidated) w.repaintPending = true;
      window.invalidated = false;
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
    }
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // The run dies with this pass, so its end is kept for the check below.
    end = run.end;
    stopReplay(w);
  }
  // After a desync the timings belong to some other game, so no counter is set.
  if (end.outcome == ReplayOutcome::Desync) {
    state.SkipWithError("the recorded game went another way: record it again with recording_bench");
    return;
  }
  const PixelBuffer& back = w.surface().backBuffer();
  // Filling the vector here touches its memory before the clock starts.
  std::vector<uint32_t> copy(back.size());
  constexpr int copies = 500;
  const auto copyStart = Clock::now();
  for (int i = 0; i < copies; ++i) {
    std::memcpy(copy.data(), back.data(), back.size() * sizeof back[0]);
    // Nobody reads the copy, so without these two calls the compiler could drop the memcpy.
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  const double frameCopyMs =
      std::chrono::duration<double, std::milli>(Clock::now() - copyStart).count() / copies;
  double total = 0;
  for (double f : frames) total += f;
  // Both are in milliseconds, so the ratio has no unit: a 2 ms mean against a 0.5 ms copy gives 4.
  state.counters["mean_frame_in_frame_copies"] = total / static_cast<double>(frames.size()) / frameCopyMs;
  std::sort(frames.begin(), frames.end());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["frames_per_s"] = static_cast<double>(frames.size()) / seconds;
  state.counters["p50_ms"] = percentile(frames, 500);
  state.counters["p90_ms"] = percentile(frames, 900);
  state.counters["p99_ms"] = percentile(frames, 990);
  state.counters["max_ms"] = frames.back();
}

BENCHMARK(BM_TimedemoHeadless)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
