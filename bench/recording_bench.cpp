// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A whole game from Game, New played headless by an aiming player, once recorded and once not,
// in turns: the tick's cost with the recording against without it (the baseline), and the size
// of the recorded game's replay file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/game.h"
#include "core/game_control.h"
#include "core/game_thread.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "screens/click_on_world.h"
#include "screens/replay_file.h"
#include "tools/painting_window.h"
#include "tools/wave_scene.h"
#include "world/blast.h"
#include "world/game_stop.h"

namespace {

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Point pixelOf(const Surface& surface, Point at) {
  return transformPoint(viewTransformFor(playfieldWindowSize(surface)), at);
}

// Aims where the hostile nearest the planet will be a few ticks on, from its last step.
class Aimer {
 public:
  std::optional<Point> target(const World& w) {
    std::unordered_map<const GameObject*, Point> seen;
    const GameObject* nearest = nullptr;
    int64_t nearestDistance = 0;
    for (const GameObject* h = w.hostileList; h; h = h->nextInGroup) {
      if (h->dead) continue;
      seen[h] = {h->x, h->y};
      const int64_t distance = int64_t{h->x} * h->x + int64_t{h->y} * h->y;
      if (std::abs(h->x) < 1000 && std::abs(h->y) < 1000 && (!nearest || distance < nearestDistance)) {
        nearest = h;
        nearestDistance = distance;
      }
    }
    std::optional<Point> aim;
    if (nearest) {
      aim = Point{nearest->x, nearest->y};
      if (const auto before = last_.find(nearest); before != last_.end()) {
        aim->x += lead * (nearest->x - before->second.x);
        aim->y += lead * (nearest->y - before->second.y);
      }
    }
    last_ = std::move(seen);
    return aim;
  }

 private:
  static constexpr int32_t lead = 3;
  std::unordered_map<const GameObject*, Point> last_;
};

struct Played {
  double cpuSeconds = 0;
  long ticks = 0;
  std::optional<GameRecord> record;
};

// The same game each time: the same seed, and a player who clicks, through the window's path, on
// the nearest hostile in sight before every tick and on the planet whenever a code waits.
Played playWholeGame(World& w, PaintingWindow& window, bool recorded) {
  Played played;
  stopGame(w);
  w.randomSeed = 0x5EC0DE;
  w.popupSegmentPool = 60;
  startGame(w, 0, 100);
  if (!recorded) w.recording = false;
  Aimer aimer;
  const double start = threadCpuSeconds();
  while (w.gameState != GameState::GameOver && played.ticks < 200000) {
    if (const std::optional<Point> target = aimer.target(w)) fireBlast(w, pixelOf(w.surface(), *target));
    if (w.kept.clickPromptText) clickOnWorld(w, pixelOf(w.surface(), {0, 0}));
    runGameTick(w);
    ++played.ticks;
    if (window.invalidated) w.repaintPending = true;
    window.invalidated = false;
  }
  played.cpuSeconds = threadCpuSeconds() - start;
  abandonGame(w, GameState::Title);
  // The world keeps the record that ended last.
  if (recorded) played.record = w.record;
  return played;
}

void BM_RecordingAWholeGame(benchmark::State& state) {
  Game game;
  World& w = game.world();
  PaintingWindow window{w.surface()};
  prepareSurface(w, 5);
  std::vector<double> withRecording, without;
  Played last;
  for (auto _ : state) {
    // In turns, so that a busy moment of the machine falls on both alike.
    for (int round = 0; round < 7; ++round) {
      const Played plain = playWholeGame(w, window, false);
      last = playWholeGame(w, window, true);
      without.push_back(plain.cpuSeconds / static_cast<double>(plain.ticks));
      withRecording.push_back(last.cpuSeconds / static_cast<double>(last.ticks));
    }
  }
  std::sort(withRecording.begin(), withRecording.end());
  std::sort(without.begin(), without.end());
  const double recordedTick = withRecording[withRecording.size() / 2];
  const double plainTick = without[without.size() / 2];
  state.counters["tick_us_recorded"] = recordedTick * 1e6;
  state.counters["tick_us_not_recorded"] = plainTick * 1e6;
  state.counters["recorded_over_not"] = recordedTick / plainTick;
  state.counters["ticks"] = static_cast<double>(last.ticks);
  if (last.record) {
    const std::vector<uint8_t> file = encodeReplay(*last.record);
    state.counters["waves"] = last.record->finalWave;
    state.counters["inputs"] = static_cast<double>(last.record->inputs.size());
    state.counters["file_bytes"] = static_cast<double>(file.size());
    // The recorded game, for playing it again: TIBBON_REPLAY_OUT=FILE.
    if (const char* out = std::getenv("TIBBON_REPLAY_OUT")) {
      std::ofstream(out, std::ios::binary)
          .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
  }
}

BENCHMARK(BM_RecordingAWholeGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
