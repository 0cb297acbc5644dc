// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Speed of the drawing surface against a QPainter baseline: single shapes, the shape mix, a full repaint.
#include <benchmark/benchmark.h>

#include "bench/bench_scene.h"
#include "bench/qpainter_replay.h"
#include "render/surface.h"

namespace {

// One surface serves every BM_Surface benchmark. The static flag's initialiser runs the lambda on
// the first call only, so the view matrix is set and the segments are recorded once. Later calls
// get the same surface, with the pixels, model transform and colour that the last benchmark left
// in it.
Surface& loadedSurface() {
  static Surface surface(benchWidth, benchHeight);
  static bool loaded = [] {
    surface.setViewMatrix(benchView());
    for (const BenchSegment& segment : benchSegments()) {
      surface.openSegment(segment.id);
      surface.putData(segment.orders);
      surface.closeSegment();
    }
    return true;
  }();
  (void)loaded;
  return surface;
}

QPainterReplay& replay() {
  static QPainterReplay r(benchSegments());
  return r;
}

// Transform and colour are set before each draw, so a call doesn't depend on what the previous one
// left behind.
void drawOnSurface(Surface& s, const std::vector<DrawCall>& calls) {
  for (const DrawCall& call : calls) {
    s.setModelTransform(call.model);
    s.setColor(call.colour);
    s.drawSegment(call.segment);
  }
}

std::vector<DrawCall> shapeMixCalls() {
  std::vector<DrawCall> calls;
  for (const BenchSegment& segment : benchSegments())
    if (segment.name.starts_with("shape")) {
      // Held in a local because both iterators given to insert must come from the same container.
      auto placed = shapePlacements(segment.id);
      calls.insert(calls.end(), placed.begin(), placed.end());
    }
  return calls;
}

void BM_SurfaceShape(benchmark::State& state) {
  Surface& s = loadedSurface();
  const BenchSegment& segment = benchSegments()[static_cast<size_t>(state.range(0))];
  const auto calls = shapePlacements(segment.id);
  for (auto _ : state) drawOnSurface(s, calls);
  state.SetLabel(segment.name);
  // Items are single draws, not passes: 1000 iterations over 8 placements count as 8000 items, so
  // shapes with different numbers of placements can be compared.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * calls.size()));
}

void BM_QPainterShape(benchmark::State& state) {
  QImage image(benchWidth, benchHeight, QImage::Format_RGB32);
  image.fill(0);
  const BenchSegment& segment = benchSegments()[static_cast<size_t>(state.range(0))];
  const auto calls = shapePlacements(segment.id);
  // Beginning and ending stay outside the timed loop here, so only the drawing is measured; the
  // full repaint below times them as well.
  replay().begin(image);
  for (auto _ : state)
    for (const DrawCall& call : calls) replay().draw(call);
  // The replay is static and outlives the local image, so painting has to end before the image is
  // destroyed on return.
  replay().end();
  state.SetLabel(segment.name);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * calls.size()));
}

void BM_SurfaceShapeMix(benchmark::State& state) {
  Surface& s = loadedSurface();
  const auto calls = shapeMixCalls();
  for (auto _ : state) drawOnSurface(s, calls);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * calls.size()));
}

void BM_QPainterShapeMix(benchmark::State& state) {
  QImage image(benchWidth, benchHeight, QImage::Format_RGB32);
  image.fill(0);
  const auto calls = shapeMixCalls();
  replay().begin(image);
  for (auto _ : state)
    for (const DrawCall& call : calls) replay().draw(call);
  replay().end();
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * calls.size()));
}

void BM_SurfaceFullRepaint(benchmark::State& state) {
  Surface& s = loadedSurface();
  const auto world = busyWorld();
  for (auto _ : state) {
    s.fillBlack();
    drawOnSurface(s, world);
    // Makes the buffer count as used, so the compiler can't discard the work that filled it.
    benchmark::DoNotOptimize(s.backBuffer().data());
  }
  state.counters["objects"] = static_cast<double>(world.size());
}

void BM_QPainterFullRepaint(benchmark::State& state) {
  QImage image(benchWidth, benchHeight, QImage::Format_RGB32);
  const auto world = busyWorld();
  for (auto _ : state) {
    image.fill(0);
    // Begun after the fill and ended within the same iteration, so each timed frame includes the
    // cost of starting and finishing the painter.
    replay().begin(image);
    for (const DrawCall& call : world) replay().draw(call);
    replay().end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["objects"] = static_cast<double>(world.size());
}

// The part of a repaint that is only clearing the window, to tell it from the drawing.
void BM_SurfaceFillBlack(benchmark::State& state) {
  Surface& s = loadedSurface();
  for (auto _ : state) {
    s.fillBlack();
    benchmark::DoNotOptimize(s.backBuffer().data());
  }
}

void BM_SurfacePresent(benchmark::State& state) {
  Surface& s = loadedSurface();
  // Nothing is drawn between these calls, so the figure leaves out all drawing cost.
  for (auto _ : state) s.present();
}

// DenseRange includes both ends, so the arguments run from 0 to 19. Each one indexes
// benchSegments() directly, which must therefore hold at least this many entries.
constexpr int shapeCount = 20;

}  // namespace

BENCHMARK(BM_SurfaceShape)->DenseRange(0, shapeCount - 1);
BENCHMARK(BM_QPainterShape)->DenseRange(0, shapeCount - 1);
BENCHMARK(BM_SurfaceShapeMix);
BENCHMARK(BM_QPainterShapeMix);
BENCHMARK(BM_SurfaceFullRepaint);
BENCHMARK(BM_QPainterFullRepaint);
BENCHMARK(BM_SurfaceFillBlack);
BENCHMARK(BM_SurfacePresent);

BENCHMARK_MAIN();
