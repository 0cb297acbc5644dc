// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Bresenham lines clipped by closed-form step ranges, figures built from them, and full arcs.
#include "render/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

Wide ceilDiv(Wide a, Wide b) {  // b > 0
  Wide q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}

Wide absWide(Wide v) { return v < 0 ? -v : v; }

// Raw pointers rather than the marks' vectors: the compiler keeps them in registers while the
// loop stores pixels.
struct XorOnce {
  uint32_t* pixels;
  uint64_t* bits;
  uint32_t* setWords;
  size_t* setCount;
  uint32_t colour;
  XorOnce(uint32_t* target, FigureMarks* marks, uint32_t xorColour)
      : pixels(target),
        bits(marks->bits.data()),
        setWords(marks->setWords.get()),
        setCount(&marks->setCount),
        colour(xorColour) {}
  void operator()(ptrdiff_t i) const {
    uint64_t& word = bits[i >> 6];
    const uint64_t bit = uint64_t{1} << (i & 63);
    if (word & bit) return;
    if (word == 0) setWords[(*setCount)++] = static_cast<uint32_t>(i >> 6);
    word |= bit;
    pixels[i] ^= colour;
  }
};

// For a figure of one line, whose half-open steps and end pixel never meet twice.
struct XorPlain {
  uint32_t* pixels;
  uint32_t colour;
  void operator()(ptrdiff_t i) const { pixels[i] ^= colour; }
};

// Painting a pixel twice gives the same pixel, so overpaint needs no marks.
struct Overpaint {
  uint32_t* pixels;
  uint32_t colour;
  void operator()(ptrdiff_t i) const { pixels[i] = colour; }
};

// A pixel of a wide line: the square of `side` pixels reaching right and up from it, clipped to
// the target. Each of its pixels is marked changed here, so the line's own marking is skipped.
template <class Plot>
struct Square {
  static constexpr bool marksChanges = true;
  Plot plot;
  ChangedChunks* changed;
  ptrdiff_t width;
  int side;
  void operator()(ptrdiff_t i) const {
    const ptrdiff_t column = i % width;
    const ptrdiff_t row = i / width;  // rows count top first: up is a smaller row
    for (ptrdiff_t dy = 0; dy < side && dy <= row; ++dy)
      for (ptrdiff_t dx = 0; dx < side && column + dx < width; ++dx) {
        const ptrdiff_t j = i - dy * width + dx;
        plot(j);
        changed->mark(static_cast<size_t>(j));
      }
  }
};

template <class Plot>
constexpr bool plotMarksChanges() {
  if constexpr (requires { Plot::marksChanges; })
    return Plot::marksChanges;
  else
    return false;
}

// Steps k = 0 .. da along the major axis; the minor offset at step k is round(k·db / da)
// (halves up), written as floor((2k·db + da) / 2da). That closed form lets the clip find the
// first and last step on the target directly, so a line thousands of times the window's size
// costs no more than the part that shows, and the pixels it draws are those of the unclipped line.
template <class Plot>
void lineSteps(const PixelTarget& t, int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool includeEnd,
               Plot plot) {
  const int64_t w = t.width;
  const int64_t h = t.height;
  if ((x0 < 0 && x1 < 0) || (x0 >= w && x1 >= w) || (y0 < 0 && y1 < 0) || (y0 >= h && y1 >= h)) return;
  const int64_t dx = x1 - x0;
  const int64_t dy = y1 - y0;
  const int64_t adx = dx < 0 ? -dx : dx;
  const int64_t ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const int64_t a0 = xMajor ? x0 : y0;
  const int64_t b0 = xMajor ? y0 : x0;
  const int64_t da = xMajor ? adx : ady;
  const int64_t db = xMajor ? ady : adx;
  const int64_t sa = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int64_t sb = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t aSize = xMajor ? w : h;
  const int64_t bSize = xMajor ? h : w;

  int64_t kLo = 0;
  int64_t kHi = includeEnd ? da : da - 1;
  if (kHi < 0) return;
  if (sa > 0) {
    kLo = std::max(kLo, -a0);
    kHi = std::min(kHi, aSize - 1 - a0);
  } else {
    kLo = std::max(kLo, a0 - (aSize - 1));
    kHi = std::min(kHi, a0);
  }
  if (kLo > kHi) return;

  // Minor offsets q that stay on the target: b0 + sb·q within [0, bSize - 1]. Most lines lie
  // within the target across, and skip this wide arithmetic.
  const int64_t b1 = b0 + sb * db;
  const bool minorInside = std::min(b0, b1) >= 0 && std::max(b0, b1) < bSize;
  const int64_t qLo = sb > 0 ? -b0 : b0 - (bSize - 1);
  const int64_t qHi = sb > 0 ? bSize - 1 - b0 : b0;
  if (!minorInside && db == 0) {
    if (qLo > 0 || qHi < 0) return;
  } else if (!minorInside) {
    const Wide twoDb = Wide{2} * db;
    const Wide kMin = ceilDiv((Wide{2} * qLo - 1) * da, twoDb);
    const Wide kMax = ceilDiv((Wide{2} * qHi + 1) * da, twoDb) - 1;
    if (kMin > kLo) kLo = kMin > kHi ? kHi + 1 : static_cast<int64_t>(kMin);
    if (kMax < kHi) kHi = kMax < kLo ? kLo - 1 : static_cast<int64_t>(kMax);
    if (kLo > kHi) return;
  }

  const int64_t twoDa = 2 * da;
  int64_t q = 0;
  int64_t r = 0;
  if (kLo == 0) {
    r = da;
  } else if (kLo < (int64_t{1} << 30) && db < (int64_t{1} << 30)) {
    const int64_t num = 2 * kLo * db + da;
    q = num / twoDa;
    r = num % twoDa;
  } else {
    const Wide num = Wide{2} * kLo * db + da;
    q = static_cast<int64_t>(num / twoDa);
    r = static_cast<int64_t>(num % twoDa);
  }
  const int64_t a = a0 + sa * kLo;
  const int64_t b = b0 + sb * q;
  const int64_t x = xMajor ? a : b;
  const int64_t y = xMajor ? b : a;
  ptrdiff_t index = static_cast<ptrdiff_t>((h - 1 - y) * w + x);
  const ptrdiff_t stepA = static_cast<ptrdiff_t>(xMajor ? sa : -sa * w);
  const ptrdiff_t stepB = static_cast<ptrdiff_t>(xMajor ? -sb * w : sb);
  const int64_t twoDbStep = 2 * db;
  if constexpr (plotMarksChanges<Plot>()) {
    for (int64_t k = kLo; k <= kHi; ++k) {
      plot(index);
      index += stepA;
      r += twoDbStep;
      if (r >= twoDa) {
        r -= twoDa;
        index += stepB;
      }
    }
    return;
  }
  ListedBits::Run changed = t.changed->chunks.run();
  for (int64_t k = kLo; k <= kHi; ++k) {
    plot(index);
    changed.add(static_cast<size_t>(index) >> changeChunkShift);
    index += stepA;
    r += twoDbStep;
    if (r >= twoDa) {
      r -= twoDa;
      index += stepB;
    }
  }
  t.changed->chunks.endRun(changed);
}

// Feeds a connected run of pixel vertices into half-open lines (the marks would catch a joint
// drawn twice, but need not be asked), then the last vertex.
template <class Plot>
class FigureRun {
 public:
  FigureRun(const PixelTarget& t, Plot plot, int64_t x, int64_t y)
      : t_(t), plot_(plot), lastX_(x), lastY_(y) {}

  void to(int64_t x, int64_t y) {
    if (x == lastX_ && y == lastY_) return;
    lineSteps(t_, lastX_, lastY_, x, y, false, plot_);
    lastX_ = x;
    lastY_ = y;
  }

  void finish() { lineSteps(t_, lastX_, lastY_, lastX_, lastY_, true, plot_); }

 private:
  const PixelTarget& t_;
  Plot plot_;
  int64_t lastX_, lastY_;
};

template <class Plot>
void figure(const PixelTarget& t, const DeviceMap& map, const Point* points, uint32_t count, Plot plot) {
  FigureRun<Plot> run(t, plot, devicePixel(map.x(points[0])), devicePixel(map.y(points[0])));
  for (uint32_t i = 1; i < count; ++i) run.to(devicePixel(map.x(points[i])), devicePixel(map.y(points[i])));
  run.finish();
}

constexpr int maxArcSegments = 4096;
constexpr int unitShift = 30;

// cos and sin of i/4096 of a full turn, scaled by 2^30; smaller segment counts step through it.
struct TurnTable {
  std::array<int32_t, maxArcSegments> cosine;
  std::array<int32_t, maxArcSegments> sine;
  TurnTable() {
    const double unit = static_cast<double>(1 << unitShift);
    for (int i = 0; i < maxArcSegments; ++i) {
      double angle = 2.0 * 3.14159265358979323846 * i / maxArcSegments;
      cosine[i] = static_cast<int32_t>(std::lround(std::cos(angle) * unit));
      sine[i] = static_cast<int32_t>(std::lround(std::sin(angle) * unit));
    }
  }
};

const TurnTable& turnTable() {
  static const TurnTable table;
  return table;
}

template <class Plot>
void fullArc(const PixelTarget& t, const DeviceMap& map, Point centre, const int32_t params[4],
             int32_t multiplier, Plot plot) {
  const int32_t p = params[0], q = params[1], r = params[2], s = params[3];
  // Device vectors of the figure's cos and sin terms: the shape-unit vectors (P, S) and (R, Q)
  // through the linear part of the map, times the 16.16 multiplier.
  auto scaled = [multiplier](Wide v) { return DeviceMap::clamp((DeviceMap::clamp(v) * multiplier) >> 16); };
  const Wide ux = scaled(p * map.a11 + s * map.a21);
  const Wide uy = scaled(p * map.a12 + s * map.a22);
  const Wide vx = scaled(r * map.a11 + q * map.a21);
  const Wide vy = scaled(r * map.a12 + q * map.a22);
  const Wide cx = map.x(centre);
  const Wide cy = map.y(centre);

  const Wide ex = absWide(ux) + absWide(vx);
  const Wide ey = absWide(uy) + absWide(vy);
  if (devicePixel(cx + ex) < 0 || devicePixel(cx - ex) >= t.width || devicePixel(cy + ey) < 0 ||
      devicePixel(cy - ey) >= t.height)
    return;

  const int64_t extent = static_cast<int64_t>(std::min<Wide>(std::max(ex, ey) >> 32, Wide{1} << 40));
  const int segments = arcSegmentCount(extent);
  const int stride = maxArcSegments / segments;
  const TurnTable& turn = turnTable();
  auto vertexX = [&](int i) {
    return devicePixel(cx + ((ux * turn.cosine[i] + vx * turn.sine[i]) >> unitShift));
  };
  auto vertexY = [&](int i) {
    return devicePixel(cy + ((uy * turn.cosine[i] + vy * turn.sine[i]) >> unitShift));
  };
  FigureRun<Plot> run(t, plot, vertexX(0), vertexY(0));
  for (int i = stride; i < maxArcSegments; i += stride) run.to(vertexX(i), vertexY(i));
  run.to(vertexX(0), vertexY(0));
  run.finish();
}

}  // namespace

int arcSegmentCount(int64_t extentPixels) {
  // A chord of n segments strays at most r·(1 − cos(π/n)) ≈ π²r / 2n² from the circle; n² ≥ 20r
  // keeps that within a quarter pixel. Powers of two step evenly through the turn table.
  int n = 8;
  while (n < maxArcSegments && static_cast<int64_t>(n) * n < 20 * extentPixels) n *= 2;
  return n;
}

namespace {

template <class Plot>
Square<Plot> square(const PixelTarget& t, Plot plot) {
  return {plot, t.changed, t.width, t.stroke};
}

// A wide figure: its squares overlap, so even a single line XORs through the marks.
void wideFigure(const PixelTarget& target, const DeviceMap& map, const Point* points, uint32_t count,
                Pen pen) {
  if (pen.mix == PixelMix::Xor) {
    figure(target, map, points, count, square(target, XorOnce{target.pixels, target.marks, pen.colour}));
    target.marks->endFigure();
  } else
    figure(target, map, points, count, square(target, Overpaint{target.pixels, pen.colour}));
}

}  // namespace

void rasterFigure(const PixelTarget& target, const DeviceMap& map, const Point* points, uint32_t count,
                  Pen pen) {
  if (count == 0) return;
  if (target.stroke > 1) {
    wideFigure(target, map, points, count, pen);
    return;
  }
  if (count == 2 && points[0] == points[1] && pen.mix == PixelMix::Xor) {
    // A dot, as sparks and stars are made: one pixel, no line to set up.
    const int64_t x = devicePixel(map.x(points[0]));
    const int64_t y = devicePixel(map.y(points[0]));
    if (x >= 0 && y >= 0 && x < target.width && y < target.height) {
      const int64_t i = (target.height - 1 - y) * target.width + x;
      target.pixels[i] ^= pen.colour;
      target.changed->mark(static_cast<size_t>(i));
    }
    return;
  }
  if (pen.mix == PixelMix::Xor && count <= 2)
    figure(target, map, points, count, XorPlain{target.pixels, pen.colour});
  else if (pen.mix == PixelMix::Xor) {
    figure(target, map, points, count, XorOnce{target.pixels, target.marks, pen.colour});
    target.marks->endFigure();
  } else
    figure(target, map, points, count, Overpaint{target.pixels, pen.colour});
}

void rasterFullArc(const PixelTarget& target, const DeviceMap& map, Point centre, const int32_t params[4],
                   int32_t multiplier, Pen pen) {
  if (target.stroke > 1 && pen.mix == PixelMix::Xor) {
    fullArc(target, map, centre, params, multiplier,
            square(target, XorOnce{target.pixels, target.marks, pen.colour}));
    target.marks->endFigure();
  } else if (target.stroke > 1) {
    fullArc(target, map, centre, params, multiplier, square(target, Overpaint{target.pixels, pen.colour}));
  } else if (pen.mix == PixelMix::Xor) {
    fullArc(target, map, centre, params, multiplier, XorOnce{target.pixels, target.marks, pen.colour});
    target.marks->endFigure();
  } else
    fullArc(target, map, centre, params, multiplier, Overpaint{target.pixels, pen.colour});
}
