// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Waves 1 to 50 played headless and unpaced by a scripted player, each from its incoming-wave
// screen through play, the restart code (clicked away on the planet) and the report between
// waves, and the last one through the victory screen, at 900 × 902: ticks a second, and the
// worst, the 99.9th- and the 99th-percentile tick in the game thread's CPU time (what the tick
// cost), with the same in wall-clock time beside them (which on a shared machine also holds
// the time the thread was not running). The baseline is one memcpy of the whole frame, timed in
// the same run (what each tick cost when the whole frame was presented).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/game.h"
#include "core/game_control.h"
#include "core/game_thread.h"
#include "render/surface.h"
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

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Point pixelOf(const Surface& surface, Point at) {
  return transformPoint(viewTransformFor(playfieldWindowSize(surface)), at);
}

struct Vec {
  double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double length(Vec v) { return std::hypot(v.x, v.y); }

// The player sees what is on the screen (where each hostile is and how large) and remembers where
// it saw each one in the last two ticks, so it can tell its course; it acts only by clicking.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(World& w) : world_(w) {}

  // Looks once before each tick and clicks at most once.
  void play() {
    look();
    if (world_.liveBlasts >= maxBlasts) return;
    const Track* target = nullptr;
    double soonest = 0;
    for (const auto& [object, track] : tracks_) {
      const double ticks = ticksToShield(track);
      if (track.seenAt == tick_ && onScreen(track.now) && (!target || ticks < soonest)) {
        target = &track;
        soonest = ticks;
      }
    }
    if (target) fireBlast(world_, pixelOf(world_.surface(), aimAt(*target)));
  }

 private:
  struct Track {
    Vec now, before, earlier;
    int seen = 0;  // ticks in a row, at most 3
    int radius = 0;
    long seenAt = 0;
  };

  static constexpr int maxBlasts = 4;
  static constexpr double shieldRadius = 140;
  static constexpr double fieldEdge = 1000;  // the window shows the field from -1000 to 1000
  // A blast touches from the tick after the click for eight ticks, growing as it goes.
  static constexpr int blastRadius[8] = {10, 15, 20, 25, 30, 35, 40, 40};

  static bool onScreen(Vec p) { return std::abs(p.x) < fieldEdge && std::abs(p.y) < fieldEdge; }

  void look() {
    ++tick_;
    for (const GameObject* h = world_.hostileList; h; h = h->nextInGroup) {
      if (h->dead) continue;
      const Vec at{static_cast<double>(h->x), static_cast<double>(h->y)};
      Track& t = tracks_[h];
      // A new object in the place of one gone, or one seen again after a gap, starts afresh.
      if (t.seenAt != tick_ - 1 || length(at - t.now) > 150) t.seen = 0;
      t.earlier = t.before;
      t.before = t.now;
      t.now = at;
      t.seen = std::min(t.seen + 1, 3);
      t.radius = h->radius;
      t.seenAt = tick_;
    }
    std::erase_if(tracks_, [this](const auto& entry) { return entry.second.seenAt != tick_; });
  }

  // Where the object will be `ahead` ticks on, if it keeps turning and speeding up as it did.
  static Vec predict(const Track& t, int ahead) {
    if (t.seen < 2) return t.now;
    Vec step = t.now - t.before;
    double turn = 0, growth = 1;
    if (t.seen == 3) {
      const Vec last = t.before - t.earlier;
      if (length(last) > 1 && length(step) > 1) {
        turn = std::atan2(last.x * step.y - last.y * step.x, last.x * step.x + last.y * step.y);
        growth = std::clamp(length(step) / length(last), 0.5, 2.0);
      }
    }
    const double c = std::cos(turn), s = std::sin(turn);
    Vec at = t.now;
    for (int i = 0; i < ahead; ++i) {
      step = {(step.x * c - step.y * s) * growth, (step.x * s + step.y * c) * growth};
      at = at + step;
    }
    return at;
  }

  // The point whose blast stays on the object for the most ticks (the earliest of equals).
  static Point aimAt(const Track& t) {
    Vec course[8];
    for (int k = 0; k < 8; ++k) course[k] = predict(t, k + 1);
    Vec best = course[0];
    int bestContacts = -1;
    for (const Vec& aim : course) {
      if (!onScreen(aim)) continue;
      int contacts = 0;
      for (int k = 0; k < 8; ++k) contacts += length(course[k] - aim) < t.radius + blastRadius[k];
      if (contacts > bestContacts) {
        best = aim;
        bestContacts = contacts;
      }
    }
    return {static_cast<int32_t>(std::lround(best.x)), static_cast<int32_t>(std::lround(best.y))};
  }

  // The ticks until the object reaches the shield at its present closing speed; one that is not
  // closing comes after every one that is, nearest first.
  static double ticksToShield(const Track& t) {
    const double distance = length(t.now) - shieldRadius - t.radius;
    if (t.seen < 2) return 1e6 + distance;
    const Vec step = t.now - t.before;
    const double closing = -(t.now.x * step.x + t.now.y * step.y) / std::max(length(t.now), 1.0);
    return closing > 0.5 ? std::max(distance, 0.0) / closing : 1e6 + distance;
  }

  std::unordered_map<const GameObject*, Track> tracks_;
  long tick_ = 0;

  World& world_;
};

double percentile(const std::vector<double>& sorted, int perThousand) {
  return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<size_t>(perThousand) / 1000)];
}

void BM_WholeWaves(benchmark::State& state) {
  Game game;
  World& w = game.world();
  PaintingWindow window{w.surface()};
  prepareSurface(w, 9);
  std::vector<double> cpuTicks, wallTicks;  // seconds each
  double wall = 0;
  int wavesWon = 0;
  std::string lost;
  for (auto _ : state) {
    cpuTicks.clear();
    wallTicks.clear();
    wavesWon = 0;
    lost.clear();
    const auto start = Clock::now();
    for (int wave = 1; wave <= 50; ++wave) {
      stopGame(w);
      startGame(w, wave - 1, 100);
      w.randomSeed = 0x3A7E + static_cast<uint32_t>(wave);
      ScriptedPlayer player(w);
      bool victory = false;
      // Until the next wave's screen counts on, or the planet is lost (the name dialog would
      // follow), or the victory screen after the last wave has run to its end.
      while (w.waveNumber <= wave && w.gameState != GameState::GameOver) {
        player.play();
        if (w.kept.clickPromptText) clickOnWorld(w, pixelOf(w.surface(), {0, 0}));
        const auto wallStart = Clock::now();
        const double cpuStart = threadCpuSeconds();
        runGameTick(w);
        cpuTicks.push_back(threadCpuSeconds() - cpuStart);
        wallTicks.push_back(std::chrono::duration<double>(Clock::now() - wallStart).count());
        if (window.invalidated) w.repaintPending = true;
        window.invalidated = false;
        victory = victory || w.gameState == GameState::Victory;
      }
      if (w.waveNumber > wave || victory)
        ++wavesWon;
      else
        lost += " " + std::to_string(wave);
    }
    wall = std::chrono::duration<double>(Clock::now() - start).count();
  }
  stopGame(w);
  // The baseline: copies of the whole back buffer, as many as it takes to time them well.
  const PixelBuffer& back = w.surface().backBuffer();
  std::vector<uint32_t> copy(back.size());
  constexpr int copies = 500;
  const double copyStart = threadCpuSeconds();
  for (int i = 0; i < copies; ++i) {
    std::memcpy(copy.data(), back.data(), back.size() * sizeof back[0]);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  const double frameCopy = (threadCpuSeconds() - copyStart) / copies;
  double cpuTotal = 0;
  for (double t : cpuTicks) cpuTotal += t;
  std::sort(cpuTicks.begin(), cpuTicks.end());
  std::sort(wallTicks.begin(), wallTicks.end());
  const auto ms = [](double seconds) { return seconds * 1000; };
  state.counters["ticks"] = static_cast<double>(cpuTicks.size());
  state.counters["ticks_per_s"] = static_cast<double>(cpuTicks.size()) / wall;
  state.counters["waves_won"] = wavesWon;
  state.counters["worst_tick_cpu_ms"] = ms(cpuTicks.back());
  state.counters["p999_tick_cpu_ms"] = ms(percentile(cpuTicks, 999));
  state.counters["p99_tick_cpu_ms"] = ms(percentile(cpuTicks, 990));
  state.counters["worst_tick_wall_ms"] = ms(wallTicks.back());
  state.counters["p999_tick_wall_ms"] = ms(percentile(wallTicks, 999));
  state.counters["p99_tick_wall_ms"] = ms(percentile(wallTicks, 990));
  state.counters["frame_copy_cpu_us"] = frameCopy * 1e6;
  state.counters["mean_tick_in_frame_copies"] = cpuTotal / static_cast<double>(cpuTicks.size()) / frameCopy;
  state.counters["worst_tick_in_frame_copies"] = cpuTicks.back() / frameCopy;
  state.SetLabel(lost.empty() ? "every wave won" : "waves lost:" + lost);
}

BENCHMARK(BM_WholeWaves)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
