// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Matrix arithmetic in 16.16 fixed point for the drawing surface and the game objects.
#include "render/matrix.h"

#include <cmath>

#include "render/fixed_point.h"

namespace {

// The product is formed in 64 bits, and the division drops the fraction toward zero, where a right
// shift would round down: -1 times 0x8000 gives 0, not -1.
int32_t mulFixed(int32_t a, int32_t b) {
  return static_cast<int32_t>((static_cast<int64_t>(a) * b) / 0x10000);
}

int32_t applyFixed(int32_t value, int32_t fixed) {
  return static_cast<int32_t>((static_cast<int64_t>(value) * fixed) / 0x10000);
}

}  // namespace

Matrix combine(const Matrix& a, const Matrix& b) {
  Matrix r = identityMatrix;
  r.m11 = fx::wrapAdd(mulFixed(a.m11, b.m11), mulFixed(a.m12, b.m21));
  r.m12 = fx::wrapAdd(mulFixed(a.m11, b.m12), mulFixed(a.m12, b.m22));
  r.m21 = fx::wrapAdd(mulFixed(a.m21, b.m11), mulFixed(a.m22, b.m21));
  r.m22 = fx::wrapAdd(mulFixed(a.m21, b.m12), mulFixed(a.m22, b.m22));
  // Each product is truncated before the sum, while transformPoint sums first. With a.m31 = a.m32
  // = 1 and b.m11 = b.m21 = 0x8000 this adds 0 + 0, where transformPoint would get 1 for the point
  // (1, 1).
  r.m31 = fx::wrapAdd(fx::wrapAdd(applyFixed(a.m31, b.m11), applyFixed(a.m32, b.m21)), b.m31);
  r.m32 = fx::wrapAdd(fx::wrapAdd(applyFixed(a.m31, b.m12), applyFixed(a.m32, b.m22)), b.m32);
  return r;
}

Point transformPoint(const Matrix& m, Point p) {
  int64_t x = static_cast<int64_t>(p.x) * m.m11 + static_cast<int64_t>(p.y) * m.m21;
  int64_t y = static_cast<int64_t>(p.x) * m.m12 + static_cast<int64_t>(p.y) * m.m22;
  return {fx::wrapAdd(static_cast<int32_t>(x / 0x10000), m.m31),
          fx::wrapAdd(static_cast<int32_t>(y / 0x10000), m.m32)};
}

void rotateMatrix(Matrix& m, int32_t angle, Point centre) {
  double radians = angle / 65536.0 * 3.14159265358979323846 / 180.0;
  // Truncation still leaves a quarter turn exact: at 90 degrees c is 0 and s is 0x10000.
  auto c = static_cast<int32_t>(std::cos(radians) * 0x10000);
  auto s = static_cast<int32_t>(std::sin(radians) * 0x10000);
  Matrix rotation{c, s, 0, -s, c, 0, 0, 0, 1};
  // The translation is the centre minus its turned image, which keeps the centre in place: (10, 0)
  // turned 90 degrees lands on (0, 10), and (10, -10) brings it back.
  rotation.m31 = fx::wrapAdd(fx::wrapSub(centre.x, applyFixed(centre.x, c)), applyFixed(centre.y, s));
  rotation.m32 = fx::wrapSub(fx::wrapSub(centre.y, applyFixed(centre.x, s)), applyFixed(centre.y, c));
  m = combine(m, rotation);
}

Matrix placementMatrix(int32_t x, int32_t y, int32_t scale, int32_t rotation) {
  Matrix m = identityMatrix;
  m.m11 = m.m22 = scale;
  // A turn of 0 leaves the matrix exactly as it is; it is skipped only to spare the sine.
  if (rotation != 0) rotateMatrix(m, rotation);
  // Added after the turn, so that the rotation does not swing the position around the origin.
  m.m31 += x;
  m.m32 += y;
  return m;
}

void scaleMatrix(Matrix& m, int32_t sx, int32_t sy, Point centre) {
  Matrix scaling{sx, 0, 0, 0, sy, 0, 0, 0, 1};
  // Doubling about x = 10 gives 10 - 20 = -10, so 10 maps to 20 - 10 = 10.
  scaling.m31 = fx::wrapSub(centre.x, applyFixed(centre.x, sx));
  scaling.m32 = fx::wrapSub(centre.y, applyFixed(centre.y, sy));
  m = combine(m, scaling);
}
