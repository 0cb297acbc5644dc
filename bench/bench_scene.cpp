// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Builds the benchmark pictures from the shape library and a few streams of their own.
#include "bench/bench_scene.h"

#include <cmath>
#include <random>

#include "render/shape_library.h"
#include "tests/support/order_writer.h"

namespace {

constexpr int starfieldSegment = 12;
constexpr int firstTextSegment = 60;  // the texts of the playfield use 60 to 79 among others
constexpr int textCount = 12;

// The generator's seed is fixed and its output taken by remainder, so every call writes the same
// fifty dots. The remainder of 1999 is 0 to 1998, which puts each coordinate between -999 and 999.
std::vector<uint8_t> starfield() {
  std::mt19937 random(7);
  OrderWriter w;
  w.xorOpening();
  for (int i = 0; i < 50; ++i) {
    const int x = static_cast<int>(random() % 1999) - 999;
    const int y = static_cast<int>(random() % 1999) - 999;
    w.dot({x, y});
  }
  return w.bytes;
}

// A text as the stroke font records it: per character, a translation added after the ones
// before, then each stroke as a move and a polyline.
std::vector<uint8_t> text(int length, int32_t scale) {
  OrderWriter w;
  w.xorOpening();
  int32_t pen = 0;
  for (int i = 0; i < length; ++i) {
    w.translate(pen, 0);
    switch (i % 3) {
      case 0:
        w.polyline({{0, 0}, {20, 60}, {40, 0}}).polyline({{10, 30}, {30, 30}});
        break;
      case 1:
        w.polyline({{0, 0}, {0, 60}, {30, 60}, {40, 45}, {30, 30}, {0, 30}}).polyline({{30, 30}, {40, 0}});
        break;
      default:
        w.polyline({{40, 60}, {0, 60}, {0, 0}, {40, 0}}).polyline({{0, 30}, {25, 30}});
        break;
    }
    // The advance takes effect at the next character, so the first one is translated by 0. A scale
    // of 0x10000 gives 50 units and 0x8000 gives 25; the strokes above are written at the same
    // size for either.
    pen = (scale * 50) >> 16;
  }
  return w.bytes;
}

}  // namespace

Matrix benchView() {
  Matrix v = identityMatrix;
  // 29491 of 65536, about 0.45: 1000 world units span 450 pixels, and the offset of 450 puts the
  // world's origin at the middle of the 900-pixel width.
  v.m11 = v.m22 = (9 * 32768) / 10;
  v.m31 = v.m32 = 450;
  return v;
}

// Rotation and uniform scale in 16.16 fixed point, the casts cutting towards zero; x and y go in
// as whole units. Scale 2 at 90 degrees gives m12 = 131072, m21 = -131072 and a diagonal of 0.
Matrix placedMatrix(double scale, double degrees, int32_t x, int32_t y) {
  const double r = degrees * 3.14159265358979323846 / 180.0;
  Matrix m = identityMatrix;
  m.m11 = static_cast<int32_t>(scale * std::cos(r) * 65536);
  m.m12 = static_cast<int32_t>(scale * std::sin(r) * 65536);
  m.m21 = -m.m12;
  m.m22 = m.m11;
  m.m31 = x;
  m.m32 = y;
  return m;
}

const std::vector<BenchSegment>& benchSegments() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<BenchSegment> segments = [] {
    std::vector<BenchSegment> all;
    for (const LibraryShape& shape : libraryShapes()) {
      auto data = shape.stream();
      if (data.empty()) continue;  // built in code
      all.push_back({segmentOf(shape.id), std::string(shape.name), {data.begin(), data.end()}});
    }
    all.push_back({starfieldSegment, "starfield", starfield()});
    // Ids 60 to 71, 6 to 15 characters long; the odd ones are recorded at half scale, which
    // busyWorld() matches in its matrices.
    for (int i = 0; i < textCount; ++i)
      all.push_back({firstTextSegment + i, "text", text(6 + i % 10, i % 2 ? 0x8000 : 0x10000)});
    return all;
  }();
  return segments;
}

std::vector<DrawCall> shapePlacements(int segment) {
  const double scales[] = {0.5, 1.0, 2.0, 4.0};
  const double angles[] = {0, 37, 90, 213};
  std::vector<DrawCall> calls;
  int k = 0;
  for (double s : scales)
    for (double a : angles) {
      // Each row holds one scale and each column one angle: k = 5 is scale 1.0 at 37 degrees,
      // placed at (-200, -200).
      const int32_t x = -600 + 400 * (k % 4);
      const int32_t y = -600 + 400 * (k / 4);
      calls.push_back({segment, placedMatrix(s, a, x, y), 0xBFBFFF});
      ++k;
    }
  return calls;
}

std::vector<DrawCall> busyWorld() {
  std::mt19937 random(42);
  auto coordinate = [&](int range) { return static_cast<int32_t>(random() % (2 * range + 1)) - range; };
  std::vector<DrawCall> world;
  world.push_back({starfieldSegment, identityMatrix, 0xBFBFFF});
  world.push_back({1, identityMatrix, 0});
  world.push_back({13, identityMatrix, 0xFFFFFF});
  const int hostileShapes[] = {3, 7, 11, 14, 19, 8, 9, 10, 15, 20};
  for (int i = 0; i < 37; ++i) {
    const int shape = hostileShapes[i % 10];
    world.push_back({shape, placedMatrix(1.0, random() % 360, coordinate(1000), coordinate(1000)), 0});
  }
  // Scales 0.25, 0.5, 0.75 and 1.0.
  for (int phase = 2; phase <= 8; phase += 2)
    world.push_back({2, placedMatrix(phase / 8.0, 0, coordinate(900), coordinate(900)), 0});
  for (int i = 0; i < 4; ++i)
    world.push_back({i % 2 ? 4 : 5,
                     placedMatrix(0.5 + 0.25 * i, random() % 360, coordinate(800), coordinate(800)),
                     0xFF7F00});
  for (int i = 0; i < textCount; ++i)
    world.push_back({firstTextSegment + i,
                     placedMatrix(i % 2 ? 0.5 : 1.0, 0, -900 + 100 * (i % 3), 900 - 150 * i), 0xFFFFFF});
  return world;
}
