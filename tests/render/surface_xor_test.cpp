// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Exclusive-or drawing: a second identical draw restores the surface, under every kind of matrix.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "tests/render/surface_fixture.h"
#include "tests/support/sample_shapes.h"

namespace {

// Checks exclusive-or drawing by loading shape orders into a segment, drawing it through a model
// and a view matrix, and reading the back buffer. The first tests draw a mix of shapes twice under
// matrices from tiny to extreme and expect the earlier picture back. The pixel-grid tests rely on
// exact counts of lit pixels, because a pixel touched twice goes dark and changes the count. The
// circle tests measure extents and radii within small tolerances, and the last test compares a
// surface that clips its lines with one large enough to hold them whole.
struct MatrixCase {
  const char* name;
  Matrix model;
  Matrix view;
  bool showsSomething;
};

// Replaces only the two scale elements of the size 4 view, in 16.16 fixed point, so the world
// origin keeps its pixel. A scale of 1 gives 0.2 * 65536, cut to 13107, and a scale of 90
// magnifies about 18 pixels per world unit.
Matrix withView(double scale) {
  Matrix v = viewForSize(4);
  v.m11 = v.m22 = static_cast<int32_t>(0.2 * scale * 65536);
  return v;
}

// The table is a local static, built at the first call, so the returned reference stays valid for
// the rest of the run.
const std::vector<MatrixCase>& matrixCases() {
  static const std::vector<MatrixCase> cases = {
      {"plain", placed(1, 1, 0, 0, 0), viewForSize(4), true},
      {"scaled turned moved", placed(2.5, 2.5, 33, 300, -200), viewForSize(4), true},
      {"tiny", placed(0.01, 0.01, 0, -400, 100), viewForSize(4), true},
      {"unequal scales", placed(3, 0.5, 120, 100, 100), viewForSize(4), true},
      {"mirrored", placed(-1.5, 1, 10, 0, 0), viewForSize(4), true},
      {"partly off the right edge", placed(2, 2, 0, 980, 0), viewForSize(4), true},
      {"partly off a corner", placed(4, 4, 45, -1000, -1000), viewForSize(4), true},
      {"wholly off", placed(1, 1, 0, 5000, 5000), viewForSize(4), false},
      {"wholly off far away", placed(1, 1, 0, INT32_MAX - 10, INT32_MIN + 10), viewForSize(4), false},
      {"planet ninety times the window", placed(90, 90, 0, 0, 0), viewForSize(4), true},
      {"zoomed view", placed(1, 1, 0, 10, 0), withView(90), true},
      {"largest scale", placed(32767, 32767, 17, 0, 0), viewForSize(4), true},
      {"largest scale and zoomed view", placed(32767, 32767, 0, 3, 3), withView(1000), true},
      {"extreme elements", Matrix{INT32_MAX, INT32_MIN, 0, INT32_MIN, INT32_MAX, 0, INT32_MIN, INT32_MAX, 1},
       Matrix{INT32_MAX, INT32_MAX, 0, INT32_MIN, INT32_MAX, 0, INT32_MAX, INT32_MIN, 1}, false},
  };
  return cases;
}

// googletest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.name; }

class XorRestore : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(XorRestore, SecondDrawOfEveryShapeRestoresTheSurface) {
  const MatrixCase& c = GetParam();
  Surface s(400, 402);
  std::vector<SampleShape> shapes = shapeMix();
  // Segment ids start at 1 because 0 is not a valid id, hence the i + 1 in every load and draw
  // here.
  for (size_t i = 0; i < shapes.size(); ++i) loadSegment(s, static_cast<int>(i) + 1, shapes[i].orders);

  // Draw onto a busy picture so that restoring means more than returning to black.
  s.setViewMatrix(viewForSize(4));
  // The backdrop repeats eight columns: shape 0 is placed at x = -700, shape 7 at 700, and shape 8
  // at -700 again.
  for (size_t i = 0; i < shapes.size(); ++i)
    drawWith(s, static_cast<int>(i) + 1, placed(3, 3, 0, -700 + 200 * static_cast<int>(i % 8), 600),
             0x123456);
  s.setViewMatrix(c.view);

  // Counts the shapes whose first draw changed at least one pixel. Without it a case would also
  // pass if nothing were ever drawn.
  int shapesSeen = 0;
  for (size_t i = 0; i < shapes.size(); ++i) {
    SCOPED_TRACE(shapes[i].name);
    // A copy taken anew for each shape, so that pixels left behind are charged to the shape that
    // left them and not to the ones after it.
    const std::vector<uint32_t> before(s.backBuffer());
    drawWith(s, static_cast<int>(i) + 1, c.model, 0x00FF80);
    shapesSeen += differingPixels(before, s.backBuffer()) > 0;
    drawWith(s, static_cast<int>(i) + 1, c.model, 0x00FF80);
    EXPECT_EQ(differingPixels(before, s.backBuffer()), 0);
  }
  // Some pictures vanish honestly (a circle around the whole window, dots merged in one pixel
  // that cancel), but a case that shows something must not lose every shape.
  if (c.showsSomething)
    EXPECT_GT(shapesSeen, 0);
  else
    EXPECT_EQ(shapesSeen, 0);
}

INSTANTIATE_TEST_SUITE_P(Matrices, XorRestore, ::testing::ValuesIn(matrixCases()), [](const auto& test) {
  // Parameterised test names may hold only ASCII letters, digits and underscores, so "wholly off
  // far away" becomes "wholly_off_far_away". Names must also differ from one another after this
  // replacement.
  std::string name = test.param.name;
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST(XorDrawing, EachPixelBecomesPixelXorColour) {
  Surface s(50, 50);
  Matrix view = identityMatrix;
  s.setViewMatrix(view);
  loadSegment(s, 1, OrderWriter{}.xorOpening().dot({10, 10}).bytes);
  drawWith(s, 1, identityMatrix, 0x0F0F0F);
  drawWith(s, 2, identityMatrix, 0x0F0F0F);  // no such segment: nothing
  EXPECT_EQ(s.pixel(10, 10), 0x0F0F0Fu);
  // The second colour differs from the first, so the dot stays lit: 0x0F0F0F ^ 0xFF00FF is
  // 0xF00FF0.
  drawWith(s, 1, identityMatrix, 0xFF00FF);
  EXPECT_EQ(s.pixel(10, 10), 0x0F0F0Fu ^ 0xFF00FFu);
  EXPECT_EQ(litPixels(s), 1);
}

struct DotCase {
  const char* name;
  Point at;
  Matrix model;
  Matrix view;
};

TEST(XorDrawing, ADotIsOnePixelAtAnyScale) {
  // Every dot must land inside the 900-pixel surface, or the count would be 0. The zoomed case
  // puts world 2 at 2 * 80 + 200 = 360 pixels. The largest scale uses the shape's origin, since a
  // dot at 7 would move 229369 units away.
  const DotCase cases[] = {
      {"unit", {0, 0}, placed(1, 1, 0, 0, 0), viewForSize(9)},
      {"off centre", {7, -3}, placed(1, 1, 0, 123, -456), viewForSize(9)},
      {"tiny", {7, -3}, placed(0.001, 0.001, 0, 5, 5), viewForSize(9)},
      {"large", {7, -3}, placed(90, 90, 30, 0, 0), viewForSize(9)},
      {"largest", {0, 0}, placed(32767, 32767, 0, -300, 200), viewForSize(9)},
      {"zoomed view", {1, 1}, placed(2, 2, 0, 0, 0), withView(400)},
      {"unequal", {5, 5}, placed(40, 0.25, 70, 0, 0), viewForSize(9)},
  };
  for (const DotCase& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s(900, 902);
    s.setViewMatrix(c.view);
    loadSegment(s, 4, OrderWriter{}.xorOpening().dot(c.at).bytes);
    drawWith(s, 4, c.model);
    EXPECT_EQ(litPixels(s), 1);
    drawWith(s, 4, c.model);
    EXPECT_EQ(litPixels(s), 0);
  }
}

// Shape units are pixels here: identity model and view.
class PixelGrid : public ::testing::Test {
 protected:
  PixelGrid() : s(100, 100) { s.setViewMatrix(identityMatrix); }
  // Counts the whole surface, not just the new pixels, and does not clear it first. A second call
  // in one test needs fillBlack in between.
  int drawnPixels(const std::vector<uint8_t>& orders) {
    loadSegment(s, 1, orders);
    drawWith(s, 1, identityMatrix);
    return litPixels(s);
  }
  Surface s;
};

// Each side covers 11 pixels, from 10 to 20 inclusive, and the joint is shared: 11 + 11 - 1 = 21.
TEST_F(PixelGrid, AnOpenPolylineDrawsBothEndsAndEachJointOnce) {
  EXPECT_EQ(drawnPixels(OrderWriter{}.polyline({{10, 10}, {20, 10}, {20, 20}}).bytes), 21);
  EXPECT_NE(s.pixel(10, 10), 0u);
  EXPECT_NE(s.pixel(20, 10), 0u);
  EXPECT_NE(s.pixel(20, 20), 0u);
}

// Four sides of 11 pixels share four corners, which leaves 40. If the end point were drawn over
// the start, the two would cancel and the count would be 39.
TEST_F(PixelGrid, AClosedPolylineDoesNotDoubleItsFirstPixel) {
  EXPECT_EQ(drawnPixels(OrderWriter{}.polyline({{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}}).bytes),
            40);
  EXPECT_NE(s.pixel(10, 10), 0u);
}

// If the second order drew its starting point again, the joint would go dark and 20 pixels would
// remain.
TEST_F(PixelGrid, ConsecutiveLineOrdersJoinLikeOnePolyline) {
  EXPECT_EQ(drawnPixels(OrderWriter{}.move({10, 10}).lineTo({{20, 10}}).lineTo({{20, 20}}).bytes), 21);
  EXPECT_NE(s.pixel(20, 10), 0u);
}

// Each diagonal has 21 pixels, and the shared one is lost from both: 42 - 2 = 40.
TEST_F(PixelGrid, CrossingLineOrdersCancelWhereTheyMeet) {
  // Each order draws its own pixels once; where two orders meet the second XOR takes the
  // first one back, so the crossing pixel stays dark, the same at every draw.
  EXPECT_EQ(drawnPixels(OrderWriter{}.lineAt({{10, 10}, {30, 30}}).lineAt({{10, 30}, {30, 10}}).bytes), 40);
  EXPECT_EQ(s.pixel(20, 20), 0u);
  EXPECT_NE(s.pixel(19, 19), 0u);
}

TEST_F(PixelGrid, OnePolylineTouchesEachOfItsPixelsOnceWhereverItCrossesItself) {
  // A bowtie: the first and last lines cross at (20, 20); 3 × 21 pixels, two joints and the
  // crossing shared.
  EXPECT_EQ(drawnPixels(OrderWriter{}.polyline({{10, 10}, {30, 30}, {30, 10}, {10, 30}}).bytes), 60);
  EXPECT_NE(s.pixel(20, 20), 0u);
  // Without this the 60 pixels of the bowtie would be counted along with the 21 of the next line.
  s.fillBlack();
  EXPECT_EQ(drawnPixels(OrderWriter{}.polyline({{10, 50}, {30, 50}, {10, 50}}).bytes), 21);  // retraced
}

TEST_F(PixelGrid, ALineFromAPointToItselfIsOneDot) {
  EXPECT_EQ(drawnPixels(OrderWriter{}.lineAt({{40, 40}, {40, 40}}).bytes), 1);
  EXPECT_NE(s.pixel(40, 40), 0u);
}

// The expected sizes are the diameter of 80 times each scale. The turned case swaps them to 80 by
// 160, which shows that the model scales before it rotates. The dark centre shows that only the
// outline is drawn.
TEST(Arcs, CirclesBecomeEllipsesUnderUnequalScales) {
  struct Case {
    double sx, sy, degrees;
    int width, height;
  } cases[] = {{1, 1, 0, 80, 80}, {2, 1, 0, 160, 80}, {2, 1, 90, 80, 160}, {0.5, 3, 0, 40, 240}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << " x " << c.sy << " at " << c.degrees);
    Surface s(300, 300);
    s.setViewMatrix(identityMatrix);
    loadSegment(s, 2, OrderWriter{}.xorOpening().colour(0xFF0000).circle({0, 0}, 40).bytes);
    drawWith(s, 2, placed(c.sx, c.sy, c.degrees, 150, 150));
    Extent e = litExtent(s);
    EXPECT_NEAR(e.maxX - e.minX, c.width, 2);
    EXPECT_NEAR(e.maxY - e.minY, c.height, 2);
    EXPECT_EQ(s.pixel(150, 150), 0u);
  }
}

TEST(Arcs, ALargeCircleStaysCloseToItsRadius) {
  Surface s(900, 900);
  s.setViewMatrix(identityMatrix);
  loadSegment(s, 2, OrderWriter{}.circle({0, 0}, 400).bytes);
  drawWith(s, 2, placed(1, 1, 0, 450, 450));
  int lit = 0;
  for (int y = 0; y < 900; ++y)
    for (int x = 0; x < 900; ++x)
      if (s.pixel(x, y)) {
        ++lit;
        EXPECT_NEAR(std::hypot(x - 450, y - 450), 400, 1.5) << x << "," << y;
      }
  // An outline of radius 400 that steps to diagonal neighbours has about 4 * 1.414 * 400 = 2263
  // pixels, so gaps of any real size bring the count below the limit.
  EXPECT_GT(lit, 2000);  // a closed outline, not a few scattered points
}

// The multiplier is 20 in 16.16 fixed point. It turns the parameters 3 and 1 into half-axes of 60
// and 20, and so into a figure 120 wide and 40 high.
TEST(Arcs, OtherArcParametersScaleTheFigure) {
  Surface s(300, 300);
  s.setViewMatrix(identityMatrix);
  loadSegment(s, 2, OrderWriter{}.move({0, 0}).arcParams(3, 1, 0, 0).fullArc(20 << 16).bytes);
  drawWith(s, 2, placed(1, 1, 0, 150, 150));
  Extent e = litExtent(s);
  EXPECT_NEAR(e.maxX - e.minX, 120, 2);
  EXPECT_NEAR(e.maxY - e.minY, 40, 2);
}

}  // namespace

namespace {

TEST(Clipping, AClippedLineKeepsThePixelsOfTheWholeLine) {
  // The small surface is a window onto the middle of the large one; lines that leave the
  // small one must light there exactly the pixels that the large one shows in the same place.
  Surface small(300, 300), large(700, 700);
  small.setViewMatrix(identityMatrix);
  Matrix shifted = identityMatrix;
  shifted.m31 = shifted.m32 = 200;
  large.setViewMatrix(shifted);
  // The fixed seed gives the same lines in every run, so a mismatch can be reproduced.
  std::mt19937 random(99);
  // Gives -200 to 499. Shifted by 200 that is 0 to 699, so no line ever leaves the large surface,
  // while many leave the small one.
  auto coordinate = [&] { return static_cast<int32_t>(random() % 700) - 200; };
  for (int i = 0; i < 400; ++i) {
    // Built once per round, outside the inner loop, so that both surfaces get the same end points.
    std::vector<uint8_t> line =
        OrderWriter{}.lineAt({{coordinate(), coordinate()}, {coordinate(), coordinate()}}).bytes;
    for (Surface* s : {&small, &large}) {
      loadSegment(*s, 1, line);
      // The colour changes with each line, so that two misplaced pixels on the same spot do not
      // simply cancel and hide the error.
      drawWith(*s, 1, identityMatrix, static_cast<uint32_t>(i * 0x010203));
    }
  }
  int mismatches = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x) mismatches += small.pixel(x, y) != large.pixel(x + 200, y + 200);
  EXPECT_EQ(mismatches, 0);
  // Two black surfaces would match as well, so this makes sure that enough was drawn for the
  // comparison to mean something.
  EXPECT_GT(litPixels(small), 10000);
}

}  // namespace
