// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The field's place on the device pixels and the way back from a device pixel to a window pixel.
#include "render/field_layout.h"

#include <algorithm>
#include <cmath>

namespace {

int roundedPixels(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

FieldLayout windowedField(int windowSize, double ratio, int visibleRows) {
  FieldLayout f;
  f.windowSide = 100 * windowSize;
  f.deviceSide = roundedPixels(f.windowSide * ratio);
  f.surfaceWidth = f.deviceSide;
  f.surfaceHeight = roundedPixels((f.windowSide + 2) * ratio);
  if (visibleRows > 0) f.surfaceHeight = std::max(f.deviceSide, std::min(f.surfaceHeight, visibleRows));
  f.fieldSide = f.windowSide * ratio;
  f.windowRows = f.windowSide + 2;
  return f;
}

FieldLayout fullScreenField(int windowSize, int width, int height) {
  FieldLayout f;
  f.windowSide = 100 * windowSize;
  f.deviceSide = std::max(std::min(width, height), 1);
  f.surfaceWidth = f.surfaceHeight = f.deviceSide;
  f.left = std::max(width - f.deviceSide, 0) / 2;
  f.top = std::max(height - f.deviceSide, 0) / 2;
  f.fieldSide = f.deviceSide;
  f.fieldLeft = f.left;
  f.fieldTop = f.top;
  f.windowRows = f.windowSide;
  return f;
}

int strokeWidthFor(double bufferScaling) {
  // A scaling within a thousandth of 1 is none: the compositor's logical size is rounded to
  // whole pixels.
  if (!(bufferScaling > 0) || bufferScaling >= 0.999) return 1;
  return std::min(static_cast<int>(std::ceil(1 / bufferScaling - 0.001)), 8);
}

Point windowPixelAt(const FieldLayout& f, int deviceX, int deviceY) {
  // Product first, then one division: a quotient that is a whole number comes out exactly, so a
  // pixel centre on a window pixel's edge falls into the pixel right of it or below it, as the
  // client counts its pixels from the top-left.
  const double x = (deviceX + 0.5 - f.fieldLeft) * f.windowSide / f.fieldSide;
  const double row = (deviceY + 0.5 - f.fieldTop) * f.windowSide / f.fieldSide;
  return {static_cast<int32_t>(std::floor(x)), f.windowRows - 1 - static_cast<int32_t>(std::floor(row))};
}
