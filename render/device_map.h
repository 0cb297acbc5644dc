// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The exact mapping from shape units to device pixels: model matrices then the view, composed wide.
#pragma once

#include <cstdint>

#include "render/matrix.h"

using Wide = __int128;

// p → (x·a11 + y·a21 + t1, x·a12 + y·a22 + t2), every term with 32 fractional bits. Composing
// 16.16 matrices this way keeps the fractions that truncating each step to 16.16 would lose,
// so the only rounding left is the final step to a whole pixel.
struct DeviceMap {
  // Past these magnitudes the values only describe pictures far outside any window; clamping
  // them keeps every product below inside 128 bits.
  static constexpr Wide limit = Wide{1} << 92;

  Wide a11, a12, a21, a22, t1, t2;

  static DeviceMap fromMatrix(const Matrix& m) {
    return {Wide{m.m11} << 16, Wide{m.m12} << 16, Wide{m.m21} << 16,
            Wide{m.m22} << 16, Wide{m.m31} << 32, Wide{m.m32} << 32};
  }

  static Wide clamp(Wide v) { return v > limit ? limit : v < -limit ? -limit : v; }

  // This mapping first, then `m`.
  DeviceMap then(const Matrix& m) const {
    DeviceMap r;
    r.a11 = clamp((a11 * m.m11 + a12 * m.m21) >> 16);
    r.a12 = clamp((a11 * m.m12 + a12 * m.m22) >> 16);
    r.a21 = clamp((a21 * m.m11 + a22 * m.m21) >> 16);
    r.a22 = clamp((a21 * m.m12 + a22 * m.m22) >> 16);
    r.t1 = clamp(((t1 * m.m11 + t2 * m.m21) >> 16) + (Wide{m.m31} << 32));
    r.t2 = clamp(((t1 * m.m12 + t2 * m.m22) >> 16) + (Wide{m.m32} << 32));
    return r;
  }

  // This mapping, then every coordinate times num / den (both positive): window pixels to
  // device pixels. A scale of one leaves the mapping exactly as it was.
  DeviceMap scaled(int64_t num, int64_t den) const {
    if (num == den) return *this;
    auto scale = [num, den](Wide v) {
      const Wide product = clamp(v) * num;
      const Wide q = product / den;
      return clamp(product % den < 0 ? q - 1 : q);  // floor, as the shifts above do
    };
    return {scale(a11), scale(a12), scale(a21), scale(a22), scale(t1), scale(t2)};
  }

  Wide x(Point p) const { return p.x * a11 + p.y * a21 + t1; }
  Wide y(Point p) const { return p.x * a12 + p.y * a22 + t2; }
};

// The pixel that holds a device position: pixel i covers [i, i + 1). Kept within ±2^60 so
// that line set-up stays inside 128 bits; such pixels are all far off the surface anyway.
inline int64_t devicePixel(Wide fixed32) {
  constexpr int64_t far = int64_t{1} << 60;
  Wide v = fixed32 >> 32;
  return v > far ? far : v < -far ? -far : static_cast<int64_t>(v);
}
