// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Presenting what changed: the front buffer always ends up equal to the back buffer, and the
// region handed to the window covers every pixel that changed there and little else.
#include <gtest/gtest.h>

#include <random>

#include "tests/render/surface_fixture.h"
#include "tests/support/order_writer.h"
#include "tests/support/sample_shapes.h"

namespace {

std::vector<uint32_t> frontOf(const Surface& s) {
  std::vector<uint32_t> front;
  s.withFrontBuffer([&](const uint32_t* pixels, int w, int h) { front.assign(pixels, pixels + w * h); });
  return front;
}

// The pixels at which the front buffer is not the back buffer.
int frontMismatches(const Surface& s) {
  const std::vector<uint32_t> front = frontOf(s);
  int n = 0;
  for (size_t i = 0; i < front.size(); ++i) n += front[i] != s.backBuffer()[i];
  return n;
}

bool covers(const std::vector<PixelRect>& region, int x, int y) {
  for (const PixelRect& r : region)
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
  return false;
}

int area(const std::vector<PixelRect>& region) {
  int a = 0;
  for (const PixelRect& r : region) a += r.width * r.height;
  return a;
}

// Random pictures of every kind a game draws: the sample shapes under scales from specks to ninety
// times the window, turned, partly and wholly off the surface, overpainted now and then, with a
// fill now and then; an odd size, so chunks of memory run across rows.
TEST(Present, TheFrontAlwaysEndsUpAsTheBackAndTheRegionCoversEveryChange) {
  Surface s(437, 391);
  s.setViewMatrix(viewForSize(4));
  const std::vector<SampleShape> shapes = shapeMix();
  for (size_t i = 0; i < shapes.size(); ++i) loadSegment(s, static_cast<int>(i) + 1, shapes[i].orders);
  loadSegment(s, 99, OrderWriter{}.mix(mixOverpaint).colour(0x102030).polyline({{-50, 0}, {50, 20}}).bytes);
  s.present();
  s.takeChangedRegion();

  std::mt19937 random(1234);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const double scales[] = {0.01, 0.3, 1, 2.5, 8, 90};
  for (int frame = 0; frame < 400; ++frame) {
    SCOPED_TRACE(frame);
    const std::vector<uint32_t> shownBefore = frontOf(s);
    if (frame % 97 == 96 || frame % 89 == 50) {
      // A fill clears only where there is colour, and must find all of it, presented or not.
      if (frame % 89 == 50) drawWith(s, 1, placed(2, 2, 0, 100, 100), 0x00FF00);
      s.fillBlack();
      ASSERT_EQ(litPixels(s), 0);
    }
    for (int k = pick(0, 6); k > 0; --k) {
      const int id = pick(0, 9) == 0 ? 99 : pick(1, static_cast<int>(shapes.size()));
      const double scale = scales[pick(0, 5)];
      drawWith(s, id, placed(scale, scale, pick(0, 359), pick(-1300, 1300), pick(-1300, 1300)),
               static_cast<uint32_t>(pick(1, 0xFFFFFF)));
    }
    s.present();
    ASSERT_EQ(frontMismatches(s), 0);
    const std::vector<uint32_t> shown = frontOf(s);
    const std::vector<PixelRect> region = s.takeChangedRegion();
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) {
        const size_t i = static_cast<size_t>(y) * s.width() + x;
        if (shown[i] != shownBefore[i]) {
          ASSERT_TRUE(covers(region, x, y)) << x << "," << y;
        }
      }
  }
}

TEST(Present, TheRegionIsTheTilesOfWhatWasDrawn) {
  // A fresh surface has all of itself to show, once, in bands of 16 rows cut to the surface.
  Surface fresh(40, 20);
  EXPECT_EQ(fresh.takeChangedRegion(), (std::vector<PixelRect>{{0, 0, 40, 16}, {0, 16, 40, 4}}));
  EXPECT_TRUE(fresh.takeChangedRegion().empty());

  Surface s(100, 100);
  s.setViewMatrix(identityMatrix);
  s.takeChangedRegion();
  // A dot is the tile or two that its chunk of 16 pixels of memory reaches; presenting nothing
  // new adds nothing.
  loadSegment(s, 1, OrderWriter{}.dot({20, 70}).bytes);  // row 29 from the top
  drawWith(s, 1, identityMatrix);
  s.present();
  s.present();
  std::vector<PixelRect> region = s.takeChangedRegion();
  EXPECT_TRUE(covers(region, 20, 29));
  EXPECT_LE(area(region), 2 * 16 * 16);
  EXPECT_TRUE(s.takeChangedRegion().empty());

  // Presents add up until the window takes them; the last band is cut to the surface.
  drawWith(s, 1, placed(1, 1, 0, 75, -70));  // (95, 0): the bottom row
  s.present();
  drawWith(s, 1, identityMatrix);  // the first dot goes again
  s.present();
  region = s.takeChangedRegion();
  EXPECT_TRUE(covers(region, 20, 29));
  EXPECT_TRUE(covers(region, 95, 99));
  EXPECT_LE(area(region), 2 * 16 * 16 + 2 * 16 * 4);
  for (const PixelRect& r : region) EXPECT_LE(r.y + r.height, 100);

  // A fill changes only where there was colour; a line across the surface is one band.
  s.fillBlack();
  s.present();
  region = s.takeChangedRegion();
  EXPECT_TRUE(covers(region, 95, 99));
  EXPECT_LE(area(region), 2 * 16 * 4);
  loadSegment(s, 2, OrderWriter{}.polyline({{0, 50}, {99, 50}}).bytes);
  drawWith(s, 2, identityMatrix);
  s.present();
  EXPECT_EQ(s.takeChangedRegion(), (std::vector<PixelRect>{{0, 48, 100, 16}}));
}

TEST(Present, TheFrontIsBlackAfterAResizeAndHoldsNoOldPicture) {
  Surface s(50, 50);
  s.setViewMatrix(identityMatrix);
  loadSegment(s, 1, OrderWriter{}.polyline({{0, 0}, {49, 49}}).bytes);
  drawWith(s, 1, identityMatrix);
  s.present();
  s.resize(60, 40);
  for (uint32_t p : frontOf(s)) ASSERT_EQ(p, 0u);
  s.present();
  EXPECT_EQ(frontMismatches(s), 0);
}

}  // namespace
