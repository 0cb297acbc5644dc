// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The view for each window size, where world points land in the client area, and clicks back.
#include "render/view_transform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "render/surface.h"
#include "tests/support/recording_window.h"

namespace {

constexpr int probeSegment = 199;

struct ViewRow {
  int windowSize;
  int32_t scale;
  int32_t offset;
};

const ViewRow viewTable[] = {
    {4, 0x3333, 200}, {5, 0x4000, 250}, {6, 0x4CCC, 300},
    {7, 0x5999, 350}, {8, 0x6666, 400}, {9, 0x7333, 450},
};

TEST(ViewTransform, MatchesTheTableForEverySize) {
  for (const ViewRow& row : viewTable) {
    Matrix expected = identityMatrix;
    expected.m11 = expected.m22 = row.scale;
    expected.m31 = expected.m32 = row.offset;
    EXPECT_EQ(viewTransformFor(row.windowSize), expected) << "N = " << row.windowSize;
  }
}

// A client area of the size's dimensions under a freshly reset view.
class ViewAtSize : public ::testing::Test {
 protected:
  Surface& surface() { return surface_; }
  void setSize(int n) {
    surface().resize(100 * n, 100 * n + 2);
    surface().setModelTransform(identityMatrix);
    resetViewTransform(surface());
  }

  // The one pixel a dot at world point p lights, if any.
  std::optional<Point> pixelOf(Point p) {
    Surface& s = surface();
    s.fillBlack();
    s.openSegment(probeSegment);
    s.move(p);
    s.line(p);
    s.closeSegment();
    s.setColor(0xFFFFFF);
    s.drawSegment(probeSegment);
    s.deleteSegment(probeSegment);
    std::optional<Point> found;
    int lit = 0;
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x)
        if (s.pixel(x, y) != 0) {
          found = Point{x, y};
          ++lit;
        }
    EXPECT_LE(lit, 1) << "a dot lit more than one pixel";
    return found;
  }

  void TearDown() override { surface().resize(0, 0); }

  Surface surface_;
  RecordingWindow window{surface_};
};

TEST_F(ViewAtSize, ResetSetsTheViewForTheStoredSizeAndRepaints) {
  for (const ViewRow& row : viewTable) {
    window.clear();
    Matrix zoomed = viewTransformFor(row.windowSize);
    zoomed.m11 *= 3;
    surface().setViewMatrix(zoomed);
    setSize(row.windowSize);
    EXPECT_EQ(surface().viewMatrix(), viewTransformFor(row.windowSize));
    EXPECT_EQ(window.invalidations(), 1);
  }
}

// World x = 1000 falls inside the last column when the scale is a little under N/20; at 500
// pixels the scale is exactly 0.25 and world 1000 lands one column past the right edge.
TEST_F(ViewAtSize, WorldCornersAndOriginLandOnTheirPixels) {
  for (const ViewRow& row : viewTable) {
    SCOPED_TRACE("N = " + std::to_string(row.windowSize));
    int n = row.windowSize;
    setSize(n);
    EXPECT_EQ(pixelOf({0, 0}), (Point{50 * n, 50 * n}));
    EXPECT_EQ(pixelOf({-1000, -1000}), (Point{0, 0}));
    EXPECT_EQ(pixelOf({-1000, 1000}).value_or(Point{-1, -1}).x, 0);
    if (n == 5) {
      EXPECT_EQ(pixelOf({1000, 1000}), std::nullopt);
      EXPECT_EQ(pixelOf({999, 999}), (Point{499, 499}));
    } else {
      // The two rows above world y = 1000 belong to the client area as well.
      EXPECT_EQ(pixelOf({1000, 1000}), (Point{100 * n - 1, 100 * n - 1}));
    }
  }
}

TEST_F(ViewAtSize, ClicksMapBackToTheWorld) {
  for (const ViewRow& row : viewTable) {
    SCOPED_TRACE("N = " + std::to_string(row.windowSize));
    int n = row.windowSize;
    setSize(n);
    Matrix objectMatrix = identityMatrix;
    objectMatrix.m11 = 0x30000;
    objectMatrix.m31 = 77;
    surface().setModelTransform(objectMatrix);
    EXPECT_EQ(windowToWorld(surface(), {50 * n, 50 * n}), (Point{0, 0}));
    EXPECT_EQ(surface().modelTransform(), identityMatrix);
    EXPECT_EQ(windowToWorld(surface(), {0, 0}), (Point{-1000, -1000}));
  }
}

TEST_F(ViewAtSize, ClicksFollowAViewChangedInPlace) {
  setSize(5);
  Matrix zoomed = viewTransformFor(5);
  zoomed.m11 = zoomed.m22 = 0x8000;  // twice the scale, about the origin's pixel
  zoomed.m31 += 100;
  surface().setViewMatrix(zoomed);
  EXPECT_EQ(windowToWorld(surface(), {350, 250}), (Point{0, 0}));
  EXPECT_EQ(windowToWorld(surface(), {450, 300}), (Point{200, 100}));
  EXPECT_TRUE(window.errors().empty());
}

TEST(WindowSize, DefaultComesFromTheScreenHeightBeforeTheClamp) {
  struct Case {
    int screenHeight;
    int expected;
  };
  for (Case c : {Case{480, 4}, Case{600, 5}, Case{768, 7}, Case{1024, 9}, Case{1200, 11}, Case{300, 2},
                 Case{1157, 10}, Case{1158, 11}}) {
    EXPECT_EQ(defaultWindowSize(c.screenHeight, 20, 20, 4), c.expected) << c.screenHeight;
  }
}

TEST(WindowSize, ClampKeepsFourToNine) {
  const std::vector<std::pair<int, int>> cases = {{-3, 4}, {0, 4}, {3, 4},  {4, 4},
                                                  {6, 6},  {9, 9}, {11, 9}, {12, 9}};
  for (auto [given, expected] : cases) EXPECT_EQ(clampWindowSize(given), expected) << given;
}

}  // namespace
