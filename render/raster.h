// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Clipped line, polyline and full-arc rasterising into a 32-bit pixel buffer, one pixel wide or wider.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "render/device_map.h"

// A set of small numbers as one bit each, with the members listed in the order they joined; the
// list has room for every member, so adding never allocates. Raster loops take a Run, whose
// pointers and count a compiler can keep in registers while the loop stores pixels.
struct ListedBits {
  std::vector<uint64_t> bits;
  // Left uninitialised: only the entries below `count` are ever read, so a list that stays short
  // never touches most of its memory.
  std::unique_ptr<uint32_t[]> list;
  size_t count = 0;

  void resize(size_t members) {
    bits.assign((members + 63) / 64, 0);
    list.reset(new uint32_t[members + 1]);
    count = 0;
  }
  bool contains(size_t n) const { return bits[n >> 6] >> (n & 63) & 1; }
  void remove(size_t n) { bits[n >> 6] &= ~(uint64_t{1} << (n & 63)); }

  struct Run {
    uint64_t* bits;
    uint32_t* list;
    size_t count;
    // True when n was not a member yet.
    bool add(size_t n) {
      uint64_t& word = bits[n >> 6];
      const uint64_t bit = uint64_t{1} << (n & 63);
      if (word & bit) return false;
      word |= bit;
      list[count++] = static_cast<uint32_t>(n);
      return true;
    }
  };
  Run run() { return {bits.data(), list.get(), count}; }
  void endRun(const Run& r) { count = r.count; }
  bool add(size_t n) {
    Run r = run();
    const bool added = r.add(n);
    endRun(r);
    return added;
  }
};

// Marks which pixels the figure being drawn has already touched, so that each pixel of one
// figure is XORed once however often its lines cross or meet. One bit a pixel; the words a figure
// set are listed so that only they are cleared after it, instead of the whole set.
struct FigureMarks {
  std::vector<uint64_t> bits;            // bit i % 64 of word i / 64: pixel i in memory order
  std::unique_ptr<uint32_t[]> setWords;  // the words this figure set, the first setCount of them
  size_t setCount = 0;

  void resize(size_t pixels) {
    bits.assign((pixels + 63) / 64, 0);
    setWords.reset(new uint32_t[bits.size() + 1]);
    setCount = 0;
  }
  void endFigure() {
    for (size_t i = 0; i < setCount; ++i) bits[setWords[i]] = 0;
    setCount = 0;
  }
};

// Where drawing changed the buffer since the last present, for the present to copy: the chunks
// of `changeChunk` pixels of memory that drawing touched, in the order it first touched them.
// Sixteen pixels are one cache line, which a copy touches whole anyway.
inline constexpr int changeChunkShift = 4;
inline constexpr size_t changeChunk = size_t{1} << changeChunkShift;

struct ChangedChunks {
  ListedBits chunks;

  void resize(size_t pixels) { chunks.resize((pixels + changeChunk - 1) / changeChunk); }
  void mark(size_t pixel) { chunks.add(pixel >> changeChunkShift); }
};

// Memory rows top first; pixel (x, y) counts from the bottom-left, y up.
struct PixelTarget {
  uint32_t* pixels;
  int width;
  int height;
  FigureMarks* marks;  // as many as pixels
  ChangedChunks* changed;
  // Each pixel of a line drawn as a square of this many pixels a side, reaching right and up
  // from it: wide enough that a compositor scaling the picture down keeps every line.
  int stroke = 1;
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
