// Clipped one-pixel line, polyline and full-arc rasterising into a 32-bit pixel buffer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/device_map.h"

// Marks which pixels the figure being drawn has already touched, so that each pixel of one
// figure is XORed once however often its lines cross or meet. A new figure takes a new mark
// instead of clearing the buffer.
struct FigureMarks {
  std::vector<uint32_t> marks;  // one per pixel, memory order
  uint32_t current = 0;

  void resize(size_t pixels) {
    marks.assign(pixels, 0);
    current = 0;
  }
  uint32_t next() {
    if (++current == 0) {
      std::fill(marks.begin(), marks.end(), 0u);
      current = 1;
    }
    return current;
  }
};

// Memory rows top first; pixel (x, y) counts from the bottom-left, y up.
struct PixelTarget {
  uint32_t* pixels;
  int width;
  int height;
  FigureMarks* marks;  // as many as pixels
};

enum class PixelMix : uint8_t { Xor, Overpaint };

struct Pen {
  uint32_t colour;
  PixelMix mix;
};

// A connected run of lines through `count` points (count ≥ 1): every pixel on any of its lines,
// each touched once, so joints, a closing point and crossings are not cancelled; a figure that
// never leaves one pixel (a dot) is that one pixel.
void rasterFigure(const PixelTarget& target, const DeviceMap& map, const Point* points, uint32_t count,
                  Pen pen);

// The outline x = P·cos t + R·sin t, y = S·cos t + Q·sin t scaled by `multiplier` (16.16) about
// `centre`, as a closed polyline fine enough for its size on the target; nothing when it lies
// wholly off the target.
void rasterFullArc(const PixelTarget& target, const DeviceMap& map, Point centre, const int32_t params[4],
                   int32_t multiplier, Pen pen);

// How many polyline segments a full arc of the given extent in pixels is drawn with.
int arcSegmentCount(int64_t extentPixels);
