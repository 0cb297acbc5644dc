// Clipped one-pixel line, polyline and full-arc rasterising into a 32-bit pixel buffer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/device_map.h"

// Marks which pixels the figure being drawn has already touched, so that each pixel of one
// figure is XORed once however often its lines cross or meet. One bit a pixel; the words a figure
// set are listed so that only they are cleared after it, instead of the whole set.
struct FigureMarks {
  std::vector<uint64_t> bits;      // bit i % 64 of word i / 64: pixel i in memory order
  std::vector<uint32_t> setWords;  // words that went from 0 to non-zero in this figure

  void resize(size_t pixels) {
    bits.assign((pixels + 63) / 64, 0);
    setWords.clear();
  }
  // True the first time a figure touches pixel i.
  bool firstTouch(size_t i) {
    uint64_t& word = bits[i >> 6];
    const uint64_t bit = uint64_t{1} << (i & 63);
    if (word & bit) return false;
    if (word == 0) setWords.push_back(static_cast<uint32_t>(i >> 6));
    word |= bit;
    return true;
  }
  void endFigure() {
    for (uint32_t w : setWords) bits[w] = 0;
    setWords.clear();
  }
};

// Where drawing changed the buffer since the last present, for the present to copy: one mark per
// chunk of `changeChunk` pixels of memory, and the marked chunks listed as they were first drawn
// (room for every chunk, so marking never allocates). Sixteen pixels are one cache line, which a
// copy touches whole anyway.
inline constexpr int changeChunkShift = 4;
inline constexpr size_t changeChunk = size_t{1} << changeChunkShift;

struct ChangedChunks {
  std::vector<uint8_t> marked;
  // Left uninitialised: only the entries below `count` are ever read, so the memory of a frame
  // that changes little is never touched.
  std::unique_ptr<uint32_t[]> list;
  size_t count = 0;

  void resize(size_t pixels) {
    const size_t chunks = (pixels + changeChunk - 1) / changeChunk;
    marked.assign(chunks, 0);
    list.reset(new uint32_t[chunks]);
    count = 0;
  }
  void mark(size_t pixel) {
    const size_t chunk = pixel >> changeChunkShift;
    if (marked[chunk]) return;
    marked[chunk] = 1;
    list[count++] = static_cast<uint32_t>(chunk);
  }
};

// Memory rows top first; pixel (x, y) counts from the bottom-left, y up.
struct PixelTarget {
  uint32_t* pixels;
  int width;
  int height;
  FigureMarks* marks;  // as many as pixels
  ChangedChunks* changed;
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
