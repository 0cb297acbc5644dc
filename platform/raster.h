// Clipped one-pixel line, polyline and full-arc rasterising into a 32-bit pixel buffer.
#pragma once

#include <cstdint>

#include "platform/device_map.h"

// Memory rows top first; pixel (x, y) counts from the bottom-left, y up.
struct PixelTarget {
  uint32_t* pixels;
  int width;
  int height;
};

enum class PixelMix : uint8_t { Xor, Overpaint };

struct Pen {
  uint32_t colour;
  PixelMix mix;
};

// The segment from a to b, without b unless `includeEnd`; each pixel on it is touched once.
// Parts off the target are skipped without stepping through them.
void rasterLine(const PixelTarget& target, int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool includeEnd,
                Pen pen);

// A connected run of lines through `count` points (count ≥ 1). Joints are drawn once; the last
// point is drawn unless it closes the figure on its first pixel; a figure that never leaves one
// pixel (a dot) is that one pixel.
void rasterFigure(const PixelTarget& target, const DeviceMap& map, const Point* points, uint32_t count, Pen pen);

// The outline x = P·cos t + R·sin t, y = S·cos t + Q·sin t scaled by `multiplier` (16.16) about
// `centre`, as a closed polyline fine enough for its size on the target; nothing when it lies
// wholly off the target.
void rasterFullArc(const PixelTarget& target, const DeviceMap& map, Point centre, const int32_t params[4],
                   int32_t multiplier, Pen pen);

// How many polyline segments a full arc of the given extent in pixels is drawn with.
int arcSegmentCount(int64_t extentPixels);
