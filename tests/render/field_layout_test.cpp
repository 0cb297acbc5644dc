// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The field on device pixels: at every window size and device pixel ratio the world's corners land
// on the surface's corners, a click gives the world point it gives at ratio 1, and lines stay one
// device pixel wide, or wide enough to survive a compositor scaling them down; in full screen the
// field is the screen's largest square, centred.
#include "render/field_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "render/surface.h"
#include "render/view_transform.h"
#include "tests/support/order_writer.h"

namespace {

constexpr double ratios[] = {1, 1.25, 1.5, 2, 3};

// A surface laid out for `f` with the view of window size n.
struct Field {
  Field(const FieldLayout& f, int n) : layout(f), surface(f.surfaceWidth, f.surfaceHeight) {
    surface.setViewMatrix(viewTransformFor(n));
    surface.setDeviceScale(f.deviceSide, f.windowSide);
  }

  void draw(const std::vector<uint8_t>& orders) {
    surface.fillBlack();
    surface.openSegment(1);
    surface.putData(orders);
    surface.closeSegment();
    surface.setModelTransform(identityMatrix);
    surface.setColor(0xFFFFFF);
    surface.drawSegment(1);
  }

  // The device pixel (from the bottom-left) a dot at world point p lights, if exactly one.
  std::optional<Point> dotAt(Point p) {
    draw(OrderWriter{}.dot(p).bytes);
    std::vector<Point> lit = litPixels();
    if (lit.size() != 1) return std::nullopt;
    return lit[0];
  }

  std::vector<Point> litPixels() const {
    std::vector<Point> lit;
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x)
        if (surface.pixel(x, y)) lit.push_back({x, y});
    return lit;
  }

  FieldLayout layout;
  Surface surface;
};

TEST(FieldLayout, TheWorldCornersLandOnTheDeviceCornersAtEveryRatio) {
  for (int n = 4; n <= 9; ++n)
    for (double r : ratios) {
      SCOPED_TRACE(testing::Message() << "N = " << n << ", ratio " << r);
      const FieldLayout f = windowedField(n, r);
      const int side = static_cast<int>(100 * n * r);
      ASSERT_EQ(f.deviceSide, side);
      ASSERT_EQ(f.surfaceWidth, side);
      ASSERT_GE(f.surfaceHeight, side + static_cast<int>(2 * r));
      Field field(f, n);
      // At 500 window pixels the scale is exactly 1/4, so world 1000 falls just past the edge.
      const int32_t far = n == 5 ? 999 : 1000;
      EXPECT_EQ(field.dotAt({-1000, -1000}), (Point{0, 0}));
      EXPECT_EQ(field.dotAt({far, far}), (Point{side - 1, side - 1}));
      EXPECT_EQ(field.dotAt({-1000, far}), (Point{0, side - 1}));
      EXPECT_EQ(field.dotAt({far, -1000}), (Point{side - 1, 0}));
      EXPECT_EQ(field.dotAt({0, 0}), (Point{side / 2, side / 2}));
    }
}

TEST(FieldLayout, AtRatioOneEveryPixelIsAsWithoutADeviceScale) {
  Surface plain(400, 402);
  plain.setViewMatrix(viewTransformFor(4));
  Field scaled(windowedField(4, 1), 4);
  const std::vector<uint8_t> orders =
      OrderWriter{}.circle({13, -7}, 333).polyline({{-999, -40}, {5, 999}, {870, -300}}).dot({1, 1}).bytes;
  scaled.draw(orders);
  plain.openSegment(1);
  plain.putData(orders);
  plain.closeSegment();
  plain.setColor(0xFFFFFF);
  plain.drawSegment(1);
  EXPECT_EQ(plain.backBuffer(), scaled.surface.backBuffer());
}

// Every device pixel of a window pixel gives the world point that the window pixel gives at ratio
// 1, through the inverse of the view (the click on the world).
TEST(FieldLayout, AClickGivesTheSameWorldPointAtEveryRatio) {
  for (int n = 4; n <= 9; ++n) {
    Field atOne(windowedField(n, 1), n);
    const int w = 100 * n;
    const int h = w + 2;
    const Point samples[] = {{0, 0},     {50 * n, 50 * n}, {w - 1, h - 1},
                             {w - 1, 0}, {17, 333 % h},    {w / 3, h - 3}};
    for (double r : ratios) {
      SCOPED_TRACE(testing::Message() << "N = " << n << ", ratio " << r);
      Field field(windowedField(n, r), n);
      for (Point p : samples) {
        const Point world = atOne.surface.deviceToWorld(p);
        const int row = h - 1 - p.y;  // window pixel rows from the top, as the client counts them
        // The device pixels whose centres lie in the window pixel.
        auto firstDevice = [r](int logical) { return static_cast<int>(std::ceil(logical * r - 0.5)); };
        for (int iy = firstDevice(row); iy < firstDevice(row + 1); ++iy)
          for (int ix = firstDevice(p.x); ix < firstDevice(p.x + 1); ++ix) {
            const Point pixel = windowPixelAt(field.layout, ix, iy);
            EXPECT_EQ(pixel, p) << "device " << ix << "," << iy;
            EXPECT_EQ(field.surface.deviceToWorld(pixel), world);
          }
      }
    }
  }
}

// A horizontal, a vertical and a slanting line, and a circle of the shield's radius: one lit
// pixel in each column (or row) they cross.
TEST(FieldLayout, LinesStayOneDevicePixelWide) {
  for (double r : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(r);
    Field field(windowedField(9, r), 9);
    // The most lit pixels in any one column (across) or row (up).
    auto widest = [&](bool across) {
      std::vector<int> count(static_cast<size_t>(std::max(field.surface.width(), field.surface.height())), 0);
      int most = 0;
      for (Point p : field.litPixels())
        most = std::max(most, ++count[static_cast<size_t>(across ? p.x : p.y)]);
      return most;
    };
    field.draw(OrderWriter{}.polyline({{-900, 100}, {900, 100}}).bytes);
    EXPECT_NEAR(static_cast<double>(field.litPixels().size()), 1800 * 0.45 * r, 2);  // one pixel a column
    EXPECT_EQ(widest(true), 1);
    field.draw(OrderWriter{}.polyline({{100, -900}, {100, 900}}).bytes);
    EXPECT_EQ(widest(false), 1);
    field.draw(OrderWriter{}.polyline({{-900, -400}, {900, 300}}).bytes);
    EXPECT_EQ(widest(true), 1);

    // Through the centre the ring is crossed at single pixels, across and up.
    field.draw(OrderWriter{}.circle({0, 0}, 140).bytes);
    const int centre = field.layout.deviceSide / 2;
    int acrossCentre = 0, upCentre = 0;
    for (Point p : field.litPixels()) {
      acrossCentre += p.y == centre;
      upCentre += p.x == centre;
    }
    EXPECT_EQ(acrossCentre, 2);
    EXPECT_EQ(upCentre, 2);
  }
}

TEST(FieldLayout, TheStrokeIsWideEnoughForTheDesktopsScaling) {
  struct Case {
    double scaling;
    int stroke;
  };
  const Case cases[] = {
      {1, 1},      {0, 1},     {1.5, 1},                  // shown as drawn, unknown, scaled up
      {0.75, 2},   {0.625, 2}, {0.875, 2}, {2.5 / 3, 2},  // 1.5, 1.25, 1.75 from 2; 2.5 from 3
      {0.9995, 1}, {0.5, 2},   {0.3, 4},                  // a rounded logical size; halved; smaller still
  };
  for (const Case& c : cases) EXPECT_EQ(strokeWidthFor(c.scaling), c.stroke) << c.scaling;
}

// What a compositor showing the window at `shown` device pixels per logical pixel keeps of its
// buffer drawn at `ratio`: the buffer pixel each screen pixel's centre falls on.
std::vector<std::vector<bool>> scaledDown(const Surface& s, double ratio, double shown) {
  const int w = static_cast<int>(s.width() * shown / ratio), h = static_cast<int>(s.height() * shown / ratio);
  std::vector<std::vector<bool>> kept(static_cast<size_t>(h), std::vector<bool>(static_cast<size_t>(w)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      kept[y][x] = s.pixel(static_cast<int>((x + 0.5) * ratio / shown),
                           static_cast<int>((y + 0.5) * ratio / shown)) != 0;
  return kept;
}

// Lines and the ring drawn at the buffer scale a fractional desktop scale reaches the program as,
// then scaled down as the compositor does: with the stroke chosen for the scale every column a
// line crosses keeps a lit pixel; one device pixel wide they lose some.
TEST(FieldLayout, ScaledDownLinesKeepEveryStroke) {
  const std::vector<std::vector<Point>> figures = {
      {{-900, 101}, {900, 101}}, {{-900, 113}, {900, 117}}, {{-900, -400}, {900, 300}}};
  for (double shown : {1.25, 1.5, 1.75}) {
    SCOPED_TRACE(shown);
    int lostThin = 0;
    for (int stroke : {strokeWidthFor(shown / 2), 1}) {
      Field field(windowedField(4, 2), 4);
      field.surface.setStrokeWidth(stroke);
      for (const std::vector<Point>& line : figures) {
        field.draw(OrderWriter{}.polyline({line[0], line[1]}).bytes);
        const auto kept = scaledDown(field.surface, 2, shown);
        // The columns the line spans on the screen, away from its ends.
        const int from = static_cast<int>(kept[0].size() * 0.06),
                  to = static_cast<int>(kept[0].size() * 0.94);
        for (int x = from; x < to; ++x) {
          bool lit = false;
          for (const auto& row : kept) lit = lit || row[x];
          if (stroke > 1)
            EXPECT_TRUE(lit) << "column " << x;
          else
            lostThin += !lit;
        }
      }
    }
    EXPECT_GT(lostThin, 0);  // the measure sees the fault the stroke mends
  }
}

// A wide stroke: each pixel of a figure's lines is a square, every pixel of it XORed once however
// the squares overlap, clipped at the surface's edges rather than wrapping to the next row, and
// all of it reaches the front buffer at the next present.
TEST(FieldLayout, AWideStrokeIsWholeClippedAndPresented) {
  Field field(windowedField(4, 2), 4);
  field.surface.setStrokeWidth(2);
  const int w = field.surface.width(), h = field.surface.height();
  // A dot is a square of four.
  field.draw(OrderWriter{}.dot({0, 0}).bytes);
  EXPECT_EQ(field.litPixels().size(), 4u);
  // A closed run of lines crossing itself: no pixel cancelled where squares and lines meet.
  field.draw(
      OrderWriter{}.polyline({{-500, -500}, {500, 500}, {500, -500}, {-500, 500}, {-500, -500}}).bytes);
  for (Point p : field.litPixels()) EXPECT_EQ(field.surface.pixel(p.x, p.y), 0xFFFFFFu);
  std::vector<Point> lit = field.litPixels();
  // A single line two pixels wide along its whole length.
  field.draw(OrderWriter{}.polyline({{0, -500}, {0, 500}}).bytes);
  lit = field.litPixels();
  const int column = lit.front().x;
  for (Point p : lit) EXPECT_TRUE(p.x == column || p.x == column + 1);
  EXPECT_NEAR(static_cast<double>(lit.size()), 2 * 1000 * 0.2 * 2, 4);
  // Along the right edge and the top row (the two rows above the field reach world y 1010): the
  // squares are cut there, not wrapped onto the left edge or outside the buffer.
  field.draw(OrderWriter{}.polyline({{999, -500}, {999, 500}}).bytes);
  for (Point p : field.litPixels()) EXPECT_EQ(p.x, w - 1);
  field.draw(OrderWriter{}.polyline({{-500, 1009}, {500, 1009}}).bytes);
  lit = field.litPixels();
  for (Point p : lit) EXPECT_EQ(p.y, h - 1);
  EXPECT_NEAR(static_cast<double>(lit.size()), 1000 * 0.2 * 2 + 1, 2);
  field.surface.present();
  field.surface.withFrontBuffer([&](const uint32_t* pixels, int width, int height) {
    ASSERT_EQ(width, w);
    ASSERT_EQ(height, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(pixels[static_cast<size_t>(h - 1 - y) * w + x] & 0xFFFFFFu, field.surface.pixel(x, y))
            << x << "," << y;
  });
}

TEST(FieldLayout, FullScreenIsTheLargestSquareCentred) {
  const FieldLayout wide = fullScreenField(9, 1920, 1080);
  EXPECT_EQ(wide.deviceSide, 1080);
  EXPECT_EQ(wide.surfaceWidth, 1080);
  EXPECT_EQ(wide.surfaceHeight, 1080);
  EXPECT_EQ(wide.left, 420);
  EXPECT_EQ(wide.top, 0);
  const FieldLayout tall = fullScreenField(5, 1024, 1280);
  EXPECT_EQ(tall.deviceSide, 1024);
  EXPECT_EQ(tall.left, 0);
  EXPECT_EQ(tall.top, 128);

  for (int n : {5, 9}) {
    SCOPED_TRACE(n);
    Field field(fullScreenField(n, 1920, 1080), n);
    const int32_t far = n == 5 ? 999 : 1000;
    EXPECT_EQ(field.dotAt({-1000, -1000}), (Point{0, 0}));
    EXPECT_EQ(field.dotAt({far, far}), (Point{1079, 1079}));
    EXPECT_EQ(field.dotAt({0, 0}), (Point{540, 540}));
    // The screen's pixels around the field map to window pixels outside it.
    EXPECT_EQ(windowPixelAt(field.layout, 420, 1079), (Point{0, 0}));
    EXPECT_EQ(windowPixelAt(field.layout, 1499, 0), (Point{100 * n - 1, 100 * n - 1}));
    EXPECT_LT(windowPixelAt(field.layout, 419, 500).x, 0);
    EXPECT_GE(windowPixelAt(field.layout, 1500, 500).x, 100 * n);
    // The device pixel just right of and above the screen's centre is the world origin's.
    EXPECT_EQ(field.surface.deviceToWorld(windowPixelAt(field.layout, 960, 539)), (Point{0, 0}));
  }
}

}  // namespace
