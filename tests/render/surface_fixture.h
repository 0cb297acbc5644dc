// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Shared helpers of the surface tests: loading streams into segments and drawing them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "render/surface.h"

inline void loadSegment(Surface& s, int id, std::span<const uint8_t> orders) {
  ASSERT_TRUE(s.openSegment(id));
  s.putData(orders);
  ASSERT_TRUE(s.closeSegment());
}

inline void drawWith(Surface& s, int id, const Matrix& model, uint32_t colour = 0xFFFFFF) {
  s.setModelTransform(model);
  s.setColor(colour);
  ASSERT_TRUE(s.drawSegment(id));
}

// A matrix that scales by (sx, sy), turns by `degrees` and then moves by (dx, dy).
inline Matrix placed(double sx, double sy, double degrees, int32_t dx, int32_t dy) {
  double r = degrees * 3.14159265358979323846 / 180.0;
  Matrix m = identityMatrix;
  m.m11 = static_cast<int32_t>(sx * std::cos(r) * 65536);
  m.m12 = static_cast<int32_t>(sx * std::sin(r) * 65536);
  m.m21 = static_cast<int32_t>(-sy * std::sin(r) * 65536);
  m.m22 = static_cast<int32_t>(sy * std::cos(r) * 65536);
  m.m31 = dx;
  m.m32 = dy;
  return m;
}

// The view of a client area of N hundred pixels: world ±1000 across it.
inline Matrix viewForSize(int n) {
  Matrix v = identityMatrix;
  v.m11 = v.m22 = (n * 32768) / 10;
  v.m31 = v.m32 = 50 * n;
  return v;
}

inline int litPixels(const Surface& s) {
  int n = 0;
  for (uint32_t p : s.backBuffer()) n += p != 0;
  return n;
}

inline int differingPixels(std::span<const uint32_t> a, std::span<const uint32_t> b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

struct Extent {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

inline Extent litExtent(const Surface& s) {
  Extent e;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.pixel(x, y)) {
        e.minX = std::min(e.minX, x);
        e.maxX = std::max(e.maxX, x);
        e.minY = std::min(e.minY, y);
        e.maxY = std::max(e.maxY, y);
      }
  return e;
}
