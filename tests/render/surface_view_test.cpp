// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The view mapping, device-to-world conversion, segment bookkeeping and the front buffer.
#include <gtest/gtest.h>

#include "tests/render/surface_fixture.h"
#include "tests/support/order_writer.h"

namespace {

class WindowSizes : public ::testing::TestWithParam<int> {};

TEST_P(WindowSizes, WorldAndPixelsMeetAtTheOriginAndTheCorners) {
  const int n = GetParam();
  Surface s(100 * n, 100 * n + 2);
  s.setViewMatrix(viewForSize(n));
  EXPECT_EQ(s.deviceToWorld({50 * n, 50 * n}), (Point{0, 0}));
  EXPECT_EQ(s.deviceToWorld({0, 0}), (Point{-1000, -1000}));

  // World 1000 lands a fraction inside the right edge, except at 500 pixels, where the scale
  // is exactly 0.25 and it lands on the edge itself, just past the last pixel.
  const int far = n == 5 ? 100 * n : 100 * n - 1;
  struct Spot {
    Point world;
    int px, py;
  } spots[] = {{{0, 0}, 50 * n, 50 * n},
               {{-1000, -1000}, 0, 0},
               {{1000, 1000}, far, far},  // two rows below the top
               {{-1000, 1000}, 0, far},
               {{-1, -1}, 50 * n - 1, 50 * n - 1}};
  for (const Spot& spot : spots) {
    loadSegment(s, 1, OrderWriter{}.dot(spot.world).bytes);
    drawWith(s, 1, identityMatrix);
    const bool inside = spot.px < s.width();
    EXPECT_EQ(s.pixel(spot.px, spot.py) != 0u, inside) << spot.world.x << "," << spot.world.y;
    EXPECT_EQ(litPixels(s), inside ? 1 : 0);
    s.fillBlack();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes4To9, WindowSizes, ::testing::Range(4, 10));

TEST(DeviceToWorld, InvertsAChangedView) {
  Surface s(500, 502);
  Matrix v = viewForSize(5);
  v.m11 = v.m22 = 0x4000 * 4;  // zoomed in four times about the origin's pixel
  v.m31 += 20;                 // and moved right
  s.setViewMatrix(v);
  EXPECT_EQ(s.deviceToWorld({270, 250}), (Point{0, 0}));
  EXPECT_EQ(s.deviceToWorld({370, 350}), (Point{100, 100}));
  EXPECT_EQ(s.deviceToWorld({170, 150}), (Point{-100, -100}));

  Matrix turned = identityMatrix;  // a quarter turn: world x runs up the window
  turned.m11 = turned.m22 = 0;
  turned.m12 = 0x10000;
  turned.m21 = -0x10000;
  s.setViewMatrix(turned);
  EXPECT_EQ(s.deviceToWorld({-5, 7}), (Point{7, 5}));
}

TEST(DeviceToWorld, ASingularViewGivesTheOriginAndAnError) {
  Surface s(10, 10);
  Matrix flat = identityMatrix;
  flat.m22 = 0;
  s.setViewMatrix(flat);
  EXPECT_EQ(s.deviceToWorld({3, 4}), (Point{0, 0}));
  EXPECT_EQ(s.lastError(), surfaceErrorSingularView);
}

TEST(Segments, CallsThatFailSayWhy) {
  Surface s(10, 10);
  EXPECT_FALSE(s.closeSegment());
  EXPECT_EQ(s.lastError(), surfaceErrorNoSegmentOpen);
  EXPECT_FALSE(s.openSegment(0));
  EXPECT_EQ(s.lastError(), surfaceErrorInvalidSegmentId);
  EXPECT_FALSE(s.openSegment(Surface::maxSegmentId + 1));
  ASSERT_TRUE(s.openSegment(7));
  EXPECT_FALSE(s.openSegment(8));
  EXPECT_EQ(s.lastError(), surfaceErrorSegmentOpen);
  EXPECT_FALSE(s.drawSegment(7));
  EXPECT_TRUE(s.closeSegment());
  EXPECT_TRUE(s.segmentExists(7));
  EXPECT_FALSE(s.segmentExists(8));
  EXPECT_TRUE(s.drawSegment(8));  // an id that holds nothing draws nothing
  s.deleteSegment(8);             // and deletes harmlessly
  s.deleteSegment(-3);
  s.deleteSegment(7);
  EXPECT_FALSE(s.segmentExists(7));
}

TEST(Segments, RecordingDrawsNothingAndReopeningStartsAfresh) {
  Surface s(20, 20);
  s.setViewMatrix(identityMatrix);
  ASSERT_TRUE(s.openSegment(3));
  s.move({5, 5});
  s.line({5, 5});
  s.setColor(0x00FF00);  // recorded, so the colour outside stays
  s.setModelTransform(placed(1, 1, 0, 100, 100), TransformMode::Add);
  EXPECT_EQ(s.modelTransform(), identityMatrix);
  ASSERT_TRUE(s.closeSegment());
  EXPECT_EQ(litPixels(s), 0);

  loadSegment(s, 3, OrderWriter{}.dot({2, 2}).bytes);
  drawWith(s, 3, identityMatrix, 0x0000FF);
  EXPECT_EQ(s.pixel(2, 2), 0x0000FFu);
  EXPECT_EQ(litPixels(s), 1);
}

TEST(Segments, DeletingTheOpenSegmentEndsTheRecording) {
  Surface s(10, 10);
  ASSERT_TRUE(s.openSegment(5));
  s.deleteSegment(5);
  EXPECT_FALSE(s.segmentExists(5));
  EXPECT_FALSE(s.closeSegment());
  EXPECT_TRUE(s.openSegment(6));
}

TEST(Segments, MixesOfASegment) {
  Surface s(20, 20);
  s.setViewMatrix(identityMatrix);
  s.fillBlack();
  loadSegment(s, 1,
              OrderWriter{}
                  .mix(mixOverpaint)
                  .colour(0x101010)
                  .dot({1, 1})
                  .dot({1, 1})
                  .mix(mixLeaveAlone)
                  .dot({2, 2})
                  .mix(mixXor)
                  .dot({3, 3})
                  .bytes);
  drawWith(s, 1, identityMatrix);
  EXPECT_EQ(s.pixel(1, 1), 0x101010u);  // overpainted twice, not cancelled
  EXPECT_EQ(s.pixel(2, 2), 0u);
  EXPECT_EQ(s.pixel(3, 3), 0x101010u);
}

TEST(Buffers, PresentCopiesTheBackBufferToTheFront) {
  // The front buffer is the window's picture: the back buffer's colours as of the last present.
  Surface s(30, 20);
  s.setViewMatrix(identityMatrix);
  loadSegment(s, 1, OrderWriter{}.dot({4, 0}).bytes);
  drawWith(s, 1, identityMatrix, 0xABCDEF);
  auto frontAt = [&](int x, int row) {
    uint32_t value = 0;
    s.withFrontBuffer([&](const uint32_t* pixels, int w, int h) {
      EXPECT_EQ(w, s.width());
      EXPECT_EQ(h, s.height());
      value = pixels[row * w + x];
    });
    return value;
  };
  EXPECT_EQ(frontAt(4, 19), 0u);
  s.present();
  EXPECT_EQ(frontAt(4, 19), 0xABCDEFu);  // the bottom row is the last in memory
  s.fillBlack();
  EXPECT_EQ(frontAt(4, 19), 0xABCDEFu);
  s.present();
  EXPECT_EQ(frontAt(4, 19), 0u);

  s.resize(40, 10);
  EXPECT_EQ(s.width(), 40);
  EXPECT_EQ(s.backBuffer().size(), 400u);
  s.present();
  EXPECT_EQ(frontAt(0, 0), 0u);
}

}  // namespace
