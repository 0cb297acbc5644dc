// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The nine-element transform of the drawing surface and the in-memory matrix operations.
#pragma once

#include <cstdint>

// M11, M12, M21, M22 are 16.16 fixed point; M31, M32 integer translations; M13 = M23 = 0, M33 = 1.
// A point (x, y) maps to (x·M11 + y·M21 + M31, x·M12 + y·M22 + M32).
struct Matrix {
  int32_t m11, m12, m13;
  int32_t m21, m22, m23;
  int32_t m31, m32, m33;
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

inline constexpr Matrix identityMatrix{0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 1};

struct Point {
  int32_t x, y;
  friend bool operator==(const Point&, const Point&) = default;
};

// Result of `a` then `b`: p → b(a(p)).
Matrix combine(const Matrix& a, const Matrix& b);

// Applies the matrix to a point, truncating toward zero.
Point transformPoint(const Matrix& m, Point p);

// A rotation or scale applied after the given matrix (the figure is transformed by `m` first):
// angle in 16.16 degrees, factors in 16.16, both about `centre`.
void rotateMatrix(Matrix& m, int32_t angle, Point centre = {0, 0});
void scaleMatrix(Matrix& m, int32_t sx, int32_t sy, Point centre = {0, 0});

// Where an object's image goes: its shape scaled by `scale` (16.16) and turned `rotation` (16.16
// degrees) counter-clockwise about the shape's own origin, then moved to (x, y).
Matrix placementMatrix(int32_t x, int32_t y, int32_t scale = 0x10000, int32_t rotation = 0);
