// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The shape library on the game surface: build and delete, colours, erasing, the logo, the large sparks.
#include "render/shape_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "render/fixed_point.h"
#include "render/order_codes.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "tests/support/recording_window.h"

namespace {

using Image = std::vector<uint32_t>;

// Any colour but black would do, since litCount takes a zero pixel as unlit.
constexpr uint32_t objectColour = 0x2A5A8C;

// The random source the shapes that take one draw from: a plain generator whose state the tests
// set and read, so that what a shape drew can be told from its seed.
uint32_t testSeed = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
uint32_t testRandom(uint32_t n) {
  testSeed = testSeed * 1103515245u + 12345u;
  return (testSeed >> 8) % n;
}

// Whether the shape's stream sets a colour of its own; one built in code never does.
bool setsItsOwnColour(const LibraryShape& shape) {
  const auto stream = shape.stream();
  for (size_t at = 0; at + 1 < stream.size();) {
    const uint8_t code = stream[at];
    if (code == orderSetIndexColour) return true;
    // The mix orders are two bytes; every other order gives its data's length after its code.
    at += code == orderSetMix || code == orderSetBackMix ? 2 : 2 + stream[at + 1];
  }
  return false;
}

// Scale (x and y in hundredths), then turn (whole degrees), then move to (x, y) in world units.
Matrix placed(int scaleX, int scaleY, int degrees, int x, int y) {
  Matrix m = identityMatrix;
  // Multiplying before dividing by 100 keeps the fraction: 50 gives fx::one / 2.
  scaleMatrix(m, scaleX * fx::one / 100, scaleY * fx::one / 100);
  rotateMatrix(m, degrees * fx::one);
  // Added last and straight into the matrix, so the move is neither scaled nor turned.
  m.m31 += x;
  m.m32 += y;
  return m;
}

// A one-to-one view: one world unit per pixel, world (0, 0) at pixel (offset, offset).
Matrix unitView(int offset) {
  Matrix v = identityMatrix;
  v.m31 = v.m32 = offset;
  return v;
}

class ShapeLibrary : public ::testing::Test {
 protected:
  Surface& surface() { return surface_; }
  void SetUp() override {
    surface().resize(900, 902);
    surface().setViewMatrix(viewTransformFor(9));
    testSeed = 12345;
    buildShapeLibrary(surface(), testRandom);
  }
  void TearDown() override {
    deleteShapeLibrary(surface());
    surface().resize(0, 0);
    surface().setViewMatrix(identityMatrix);
  }

  void draw(ShapeId id, const Matrix& m, uint32_t colour = objectColour) {
    Surface& s = surface();
    ASSERT_TRUE(s.setModelTransform(m));
    s.setColor(colour);
    ASSERT_TRUE(s.drawSegment(segmentOf(id)));
  }
  Image drawnAlone(ShapeId id, const Matrix& m, uint32_t colour = objectColour) {
    surface().fillBlack();
    draw(id, m, colour);
    return Image(surface().backBuffer());
  }
  static int litCount(const Image& image) {
    return static_cast<int>(std::count_if(image.begin(), image.end(), [](uint32_t p) { return p != 0; }));
  }

  // A surface of the test's own, with the library built into it, and the window it is shown in.
  Surface surface_;
  RecordingWindow window{surface_};
};

TEST_F(ShapeLibrary, BuildsEveryShapeFromItsStreamAndDeletesThemAll) {
  EXPECT_TRUE(surface().shapesBuilt());
  const Matrix big = placed(400, 400, 0, 0, 0);
  const int scratch = 198;
  for (const LibraryShape& shape : libraryShapes()) {
    SCOPED_TRACE(shape.name);
    ASSERT_TRUE(surface().segmentExists(segmentOf(shape.id)));
    if (shape.stream().empty()) continue;
    Image fromLibrary = drawnAlone(shape.id, big);
    surface().openSegment(scratch);
    surface().putData(shape.stream());
    surface().closeSegment();
    surface().fillBlack();
    surface().setColor(objectColour);
    surface().drawSegment(scratch);
    surface().deleteSegment(scratch);
    EXPECT_GT(litCount(fromLibrary), 0);
    EXPECT_TRUE(fromLibrary == surface().backBuffer());
  }
  EXPECT_FALSE(surface().segmentExists(segmentOf(ShapeId::Starfield)));
  EXPECT_TRUE(window.errors().empty());

  deleteShapeLibrary(surface());
  EXPECT_FALSE(surface().shapesBuilt());
  for (const LibraryShape& shape : libraryShapes()) {
    EXPECT_FALSE(surface().segmentExists(segmentOf(shape.id)));
  }
}

TEST_F(ShapeLibrary, DeletingAnUnbuiltLibraryLeavesTheSegmentsAlone) {
  surface().setShapesBuilt(false);
  deleteShapeLibrary(surface());
  EXPECT_TRUE(surface().segmentExists(segmentOf(ShapeId::Planet)));
  surface().setShapesBuilt(true);
}

// A segment that cannot be opened is reported and left out; the build goes on, and nothing
// spills into the segment that stood open.
TEST_F(ShapeLibrary, SegmentsThatCannotBeOpenedAreReportedAndSkipped) {
  deleteShapeLibrary(surface());
  const int strayOpen = 197;
  ASSERT_TRUE(surface().openSegment(strayOpen));
  buildShapeLibrary(surface(), testRandom);
  ASSERT_TRUE(surface().closeSegment());

  EXPECT_TRUE(surface().shapesBuilt());
  EXPECT_EQ(window.errors(),
            std::vector<std::string>(libraryShapes().size(), "Recording a shape failed (2002)"));
  for (const LibraryShape& shape : libraryShapes()) {
    EXPECT_FALSE(surface().segmentExists(segmentOf(shape.id)));
  }
  surface().fillBlack();
  surface().setModelTransform(identityMatrix);
  surface().drawSegment(strayOpen);
  EXPECT_EQ(litCount(Image(surface().backBuffer())), 0);
  surface().deleteSegment(strayOpen);
}

// Where a shape is put and what may be expected there. With both flags false only the restoring is
// checked.
struct Placement {
  const char* name;
  Matrix matrix;
  bool showsEveryShape;  // false: may show nothing (wholly off, or only the outline's far parts)
  bool whollyOff;
};

// The far placements keep even the widest shape off the surface. At ninety times the size an
// outline may pass wholly outside the window, so nothing is promised about what shows.
const Placement placements[] = {
    {"unit at the origin", placed(100, 100, 0, 0, 0), true, false},
    {"scaled and turned", placed(250, 250, 30, 300, -200), true, false},
    {"small", placed(30, 30, 0, -500, 500), true, false},
    {"unequal scales, turned", placed(300, 50, 123, 100, 100), true, false},
    {"partly off the right edge", placed(200, 200, 0, 980, 0), true, false},
    {"partly off the bottom", placed(150, 150, 20, -300, -1010), true, false},
    {"ninety times larger than the window", placed(9000, 9000, 0, 0, 0), false, false},
    {"wholly off, top right", placed(100, 100, 0, 5000, 5000), false, true},
    {"wholly off, left", placed(100, 100, 45, -3000, 100), false, true},
};

TEST_F(ShapeLibrary, DrawingAnyShapeTwiceLeavesTheSurfaceAsItWas) {
  // A busy background, so that restoring it means more than restoring black.
  draw(ShapeId::Planet, placed(900, 900, 0, 0, 0), 0);
  draw(ShapeId::SparksLarge, placed(100, 100, 0, 0, 0), 0xFFFFFF);
  draw(ShapeId::CatFace, placed(500, 500, 10, 100, 0), 0x808080);
  const Image background(surface().backBuffer());
  ASSERT_GT(litCount(background), 1000);

  for (const Placement& place : placements) {
    for (const LibraryShape& shape : libraryShapes()) {
      SCOPED_TRACE(std::string(shape.name) + ", " + place.name);
      draw(shape.id, place.matrix);
      bool changed = surface().backBuffer() != background;
      if (place.showsEveryShape) {
        EXPECT_TRUE(changed);
      }
      if (place.whollyOff) {
        EXPECT_FALSE(changed);
      }
      draw(shape.id, place.matrix);
      EXPECT_TRUE(surface().backBuffer() == background);
    }
  }
}

TEST_F(ShapeLibrary, ColouredShapesKeepTheirColoursOthersTakeTheObjects) {
  const Matrix m = placed(300, 300, 0, 0, 0);
  for (const LibraryShape& shape : libraryShapes()) {
    SCOPED_TRACE(shape.name);
    Image first = drawnAlone(shape.id, m, 0x123456);
    Image second = drawnAlone(shape.id, m, 0x654321);
    ASSERT_GT(litCount(first), 0);
    std::set<uint32_t> firstColours(first.begin(), first.end());
    firstColours.erase(0);
    if (!setsItsOwnColour(shape)) {
      EXPECT_EQ(firstColours, std::set<uint32_t>{0x123456});
      for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i] != 0, second[i] != 0);
    } else {
      EXPECT_TRUE(first == second);
      EXPECT_EQ(firstColours.count(0x123456), 0u);
    }
  }
}

// Columns of the surface that hold a lit pixel, as runs [first, last].
std::vector<std::pair<int, int>> litColumnRuns(const Surface& s) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < s.width(); ++x) {
    bool lit = false;
    for (int y = 0; y < s.height() && !lit; ++y) lit = s.pixel(x, y) != 0;
    if (!lit) continue;
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
  return runs;
}

std::pair<int, int> litRowRange(const Surface& s) {
  int low = s.height(), high = -1;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.pixel(x, y) != 0) {
        low = std::min(low, y);
        high = std::max(high, y);
      }
  return {low, high};
}

// The letters' translations are world units after the object's scale, so at half size the
// letters stand apart: M 0-30, E 45-65, O 80-105, W 120-160.
TEST_F(ShapeLibrary, LogoAtHalfScaleSpellsFourLettersOneHundredAndSixtyWide) {
  surface().setViewMatrix(unitView(100));
  drawnAlone(ShapeId::MeowLogo, placed(50, 50, 0, 0, 0));
  const std::vector<std::pair<int, int>> letters = {{100, 130}, {145, 165}, {180, 205}, {220, 260}};
  EXPECT_EQ(litColumnRuns(surface()), letters);
  EXPECT_EQ(litRowRange(surface()), (std::pair<int, int>{100, 140}));

  // At full size the left edges keep their distances and the letters run into each other.
  drawnAlone(ShapeId::MeowLogo, placed(100, 100, 0, 0, 0));
  EXPECT_EQ(litColumnRuns(surface()), (std::vector<std::pair<int, int>>{{100, 300}}));
  EXPECT_EQ(litRowRange(surface()), (std::pair<int, int>{100, 180}));
}

TEST_F(ShapeLibrary, BlastIsACircleOfFortyThatStretchesIntoAnEllipse) {
  surface().setViewMatrix(unitView(400));
  drawnAlone(ShapeId::Blast, placed(100, 100, 0, 0, 0));
  EXPECT_EQ(litColumnRuns(surface()), (std::vector<std::pair<int, int>>{{360, 440}}));
  EXPECT_EQ(litRowRange(surface()), (std::pair<int, int>{360, 440}));
  EXPECT_EQ(surface().pixel(400, 400), 0u);

  drawnAlone(ShapeId::Blast, placed(200, 100, 0, 0, 0));
  EXPECT_EQ(litColumnRuns(surface()), (std::vector<std::pair<int, int>>{{320, 480}}));
  EXPECT_EQ(litRowRange(surface()), (std::pair<int, int>{360, 440}));
}

TEST_F(ShapeLibrary, SparkDotsAreOnePixelEachAtAnyScale) {
  for (int scale : {100, 400, 700}) {
    // Scaling moves the dots apart without making them larger, so the count stays at one pixel for
    // each dot.
    EXPECT_EQ(litCount(drawnAlone(ShapeId::SparksSmall, placed(scale, scale, 0, 0, 0))), 10) << scale;
    EXPECT_EQ(litCount(drawnAlone(ShapeId::SparksMedium, placed(scale, scale, 0, 0, 0))), 14) << scale;
  }
}

// The dots that fifty pairs drawn from `seed` should light, x drawn before y; a point drawn twice
// cancels itself.
std::set<std::pair<int, int>> expectedLargeSparks(uint32_t seed) {
  testSeed = seed;
  std::set<std::pair<int, int>> dots;
  for (int i = 0; i < 50; ++i) {
    int x = static_cast<int>(testRandom(1999)) - 999;
    int y = static_cast<int>(testRandom(1999)) - 999;
    auto [at, fresh] = dots.emplace(x, y);
    if (!fresh) dots.erase(at);
  }
  return dots;
}

std::set<std::pair<int, int>> litLargeSparks(Surface& s) {
  s.fillBlack();
  s.setModelTransform(identityMatrix);
  s.setColor(0xFFFFFF);
  s.drawSegment(segmentOf(ShapeId::SparksLarge));
  std::set<std::pair<int, int>> lit;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.pixel(x, y) != 0) lit.emplace(x - 1000, y - 1000);
  return lit;
}

TEST_F(ShapeLibrary, LargeSparksAreFiftyDotsDrawnFromTheSeed) {
  surface().resize(2001, 2001);
  surface().setViewMatrix(unitView(1000));
  auto expected = expectedLargeSparks(777);
  ASSERT_GE(expected.size(), 48u);
  for (auto [x, y] : expected) {
    ASSERT_LE(std::abs(x), 999);
    ASSERT_LE(std::abs(y), 999);
  }

  testSeed = 777;
  buildSparksLargeShape(surface(), testRandom);
  const uint32_t seedAfter = testSeed;
  EXPECT_EQ(litLargeSparks(surface()), expected);
  expectedLargeSparks(777);
  EXPECT_EQ(seedAfter, testSeed) << "the large sparks draw exactly a hundred random numbers";

  testSeed = 778;
  buildSparksLargeShape(surface(), testRandom);
  EXPECT_NE(litLargeSparks(surface()), expected);
}

}  // namespace
