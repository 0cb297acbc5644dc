// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Order-stream framing and parsing: good streams draw what they say, bad ones never read past their end.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "tests/render/surface_fixture.h"
#include "tests/support/sample_shapes.h"

namespace {

// Copies the stream into a block of exactly its size, so a read past its end is caught by the
// address sanitizer builds.
void loadExact(Surface& s, int id, const std::vector<uint8_t>& orders) {
  // A vector may own more memory than its size, where a stray read could go unnoticed; this array
  // ends with the stream's last byte.
  auto exact = std::make_unique<uint8_t[]>(orders.size());
  std::copy(orders.begin(), orders.end(), exact.get());
  // The block is freed on return, so a later draw that still read these bytes would be a use after
  // free, which the same builds catch.
  loadSegment(s, id, std::span<const uint8_t>(exact.get(), orders.size()));
}

std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(OrderStream, TheBlastShapeIsARedCircleOfRadiusForty) {
  const std::vector<uint8_t> shape2 = {0x0C, 0x04, 0x0D, 0x05, 0xA6, 0x04, 0x00, 0x00, 0x00, 0xFF, 0x21,
                                       0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x22, 0x10,
                                       0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x87, 0x04, 0x00, 0x00, 0x28, 0x00};
  // Pins the writer's output to literal bytes, since other tests here build their streams with
  // OrderWriter and would share its mistakes.
  EXPECT_EQ(OrderWriter{}.xorOpening().colour(0xFF0000).circle({0, 0}, 40).bytes, shape2);
  Surface s(200, 200);
  s.setViewMatrix(identityMatrix);
  loadExact(s, 2, shape2);
  drawWith(s, 2, placed(1, 1, 0, 100, 100), 0x00FF00);  // the shape's own colour wins
  Extent e = litExtent(s);
  // Radius 40 at scale 1 spans 80 pixels, from about 60 to 140 on this 200-pixel surface, so
  // nothing is clipped; the tolerance of 1 allows for rounding at the edges.
  EXPECT_NEAR(e.maxX - e.minX, 80, 1);
  EXPECT_NEAR(e.maxY - e.minY, 80, 1);
  for (uint32_t p : s.backBuffer()) EXPECT_TRUE(p == 0 || p == 0xFF0000u);
}

// A stream and what one draw of it must leave. The count catches orders wrongly drawn or dropped,
// and the named pixel catches the right count in the wrong place.
struct FramingCase {
  const char* name;
  std::vector<uint8_t> orders;
  int lit;          // pixels lit after one draw
  Point mustBeLit;  // one of them
};

TEST(OrderStream, FramingOfOddAndBrokenOrders) {
  const auto dot = [](Point p) { return OrderWriter{}.dot(p).bytes; };
  const auto raw = [](std::initializer_list<uint8_t> b) { return std::vector<uint8_t>(b); };
  // Skipped bytes are chosen to look like orders: the 0x21, 0x08 inside the unknown long order
  // would swallow the start of the next dot if they were parsed. The counts follow from the
  // geometry. An ignored position leaves the line starting at (0, 0), so reaching (3, 3) lights 4
  // pixels; (9, 9) to (9, 12) lights 4 as well. In the trailing-bytes row, 8 of the 10 data bytes
  // make the point (2, 4), so the line from (2, 2) lights 3.
  const FramingCase cases[] = {
      {"no-operation bytes between orders", cat({raw({0, 0}), dot({5, 5}), raw({0})}), 1, {5, 5}},
      {"unknown long order skipped whole",
       cat({dot({5, 5}), raw({0x77, 3, 0x21, 0x08, 0}), dot({6, 6})}),
       2,
       {6, 6}},
      {"unknown two-byte order skips its value", cat({raw({0x3F, 0x21}), dot({7, 7})}), 1, {7, 7}},
      {"grouping orders change nothing",
       OrderWriter{}.beginElement().dot({8, 8}).endElement().bytes,
       1,
       {8, 8}},
      {"zero-length line order", cat({raw({0x81, 0}), dot({5, 5})}), 1, {5, 5}},
      {"order running past the end stops the stream",
       cat({dot({5, 5}), raw({0x81, 16, 9, 0, 0, 0, 9, 0, 0, 0})}),
       1,
       {5, 5}},
      {"overlong order hides the valid orders inside it",
       cat({dot({5, 5}), raw({0x99, 250}), dot({9, 9})}),
       1,
       {5, 5}},
      {"length byte missing", cat({dot({5, 5}), raw({0x21})}), 1, {5, 5}},
      {"two-byte order cut short", cat({dot({5, 5}), raw({0x0C})}), 1, {5, 5}},
      {"too short a position is ignored",
       cat({raw({0x21, 4, 3, 0, 0, 0}), OrderWriter{}.lineTo({{3, 3}}).bytes}),
       4,
       {0, 0}},
      {"given-position line with one point only moves",
       cat({raw({0xC1, 8, 9, 0, 0, 0, 9, 0, 0, 0}), OrderWriter{}.lineTo({{9, 12}}).bytes}),
       4,
       {9, 9}},
      {"trailing bytes of a point order are left over",
       cat({OrderWriter{}.move({2, 2}).bytes, raw({0x81, 10, 2, 0, 0, 0, 4, 0, 0, 0, 0x21, 0x08})}),
       3,
       {2, 4}},
      {"transform of an unknown form is skipped",
       cat({raw({0x24, 28, 0, 7, 0xCC, 0x0C, 0, 0,  1, 0, 0, 0, 0, 0, 0,
                 0,    0,  0, 0, 0,    1,    0, 40, 0, 0, 0, 0, 0, 0, 0}),
            dot({1, 1})}),
       1,
       {1, 1}},
  };
  for (const FramingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new surface for each row keeps one stream's pixels out of the next row's count; with
    // identity view and transform, a point's coordinates are its pixel's.
    Surface s(64, 64);
    s.setViewMatrix(identityMatrix);
    loadExact(s, 1, c.orders);
    drawWith(s, 1, identityMatrix);
    EXPECT_EQ(litPixels(s), c.lit);
    EXPECT_NE(s.pixel(c.mustBeLit.x, c.mustBeLit.y), 0u);
  }
}

// Draws the stream twice under a view that puts the figures on the surface: every stream, however
// broken, must parse without reading past its end and restore the surface on the second draw.
void expectSafeAndRestoring(Surface& s, const std::vector<uint8_t>& orders) {
  loadExact(s, 9, orders);
  // Taken as the buffer stands, not cleared, since only the change over the two draws matters.
  const std::vector<uint32_t> before(s.backBuffer());
  // Both draws must be alike: under XOR an equal second pass removes what the first put in (c ^ c
  // = 0), while another angle or offset would leave pixels of both.
  drawWith(s, 9, placed(0.7, 0.7, 20, 0, 0));
  drawWith(s, 9, placed(0.7, 0.7, 20, 0, 0));
  // A failed ASSERT leaves only this helper, so the callers' loops go on to their next stream.
  ASSERT_EQ(differingPixels(before, s.backBuffer()), 0);
}

TEST(OrderStream, EveryPrefixOfEveryShapeIsSafe) {
  // The surface fits the view's size: 100 pixels for each unit and two more rows, so size 2 takes
  // 200 by 202 and size 3, further down, 300 by 302.
  Surface s(200, 202);
  s.setViewMatrix(viewForSize(2));
  for (const SampleShape& shape : shapeMix()) {
    SCOPED_TRACE(shape.name);
    // The bound is inclusive, so the cuts run from the empty stream to the whole shape and fall
    // after each byte in between.
    for (size_t n = 0; n <= shape.orders.size(); ++n)
      expectSafeAndRestoring(s, std::vector<uint8_t>(shape.orders.begin(), shape.orders.begin() + n));
  }
}

TEST(OrderStream, RandomBytesAreSafe) {
  // Codes the parser knows, so that random streams reach every order's data checks.
  const uint8_t codes[] = {0x00, 0x0C, 0x0D, 0x21, 0x22, 0x24, 0x49, 0x81, 0x87, 0xA6, 0xC1, 0xD2};
  // The fixed seed makes a failing round come back on the next run, as the standard fixes this
  // generator's sequence.
  std::mt19937 random(12345);
  Surface s(200, 202);
  s.setViewMatrix(viewForSize(2));
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> orders(random() % 300);
    for (uint8_t& order : orders) {
      // Of eight picks, one gives a known code, one a multiple of 8 from 0 to 56, one 0xFF and
      // five an arbitrary byte. Purely random bytes would seldom put a known code before a length
      // that fits it.
      unsigned pick = random() % 8;
      if (pick == 0)
        order = codes[random() % sizeof codes];
      else if (pick == 1)
        order = static_cast<uint8_t>(8 * (random() % 8));  // plausible lengths
      else
        order = static_cast<uint8_t>(pick == 2 ? 0xFF : random());
    }
    expectSafeAndRestoring(s, orders);
  }
}

TEST(OrderStream, RecordedCallsDrawLikeTheEquivalentStream) {
  Surface fromCalls(300, 302), fromOrders(300, 302);
  for (Surface* s : {&fromCalls, &fromOrders}) s->setViewMatrix(viewForSize(3));
  const Point ear[] = {{20, 36}, {24, 20}};
  const Point glyph[] = {{0, 80}, {30, 50}, {60, 80}, {60, 0}};

  ASSERT_TRUE(fromCalls.openSegment(30));
  fromCalls.setMix(mixXor);
  fromCalls.setBackMix(backMixLeaveAlone);
  fromCalls.setColor(0x00FF00);
  fromCalls.setModelTransform(placed(1, 1, 0, 45, 0), TransformMode::Add);
  fromCalls.move({15, 27});
  // Two separate lines here match one three-point polyline in the stream, so the joint at (20, 36)
  // must come out the same however the run is split.
  fromCalls.line(ear[0]);
  fromCalls.line(ear[1]);
  // A line to the current position is the recorded form of the stream's dot.
  fromCalls.move({11, 13});
  fromCalls.line({11, 13});
  // Adds to the earlier offset: 45 + 35 puts the next figures at x = 80, y = -20, before the
  // transform given at drawing.
  fromCalls.setModelTransform(placed(1, 1, 0, 35, -20), TransformMode::Add);
  fromCalls.move({0, 0});
  // The reverse of the ear: one call here, three line orders in the stream.
  fromCalls.polyLine(glyph);
  fromCalls.setColor(0xFF00FF);
  fromCalls.move({-40, -40});
  fromCalls.putData(OrderWriter{}.lineTo({{40, -40}}).bytes);  // continues from the recorded move
  ASSERT_TRUE(fromCalls.closeSegment());

  loadExact(fromOrders, 30,
            OrderWriter{}
                .xorOpening()
                .colour(0x00FF00)
                .translate(45, 0)
                .polyline({{15, 27}, {20, 36}, {24, 20}})
                .dot({11, 13})
                .translate(35, -20)
                .move({0, 0})
                .lineTo({{0, 80}})
                .lineTo({{30, 50}, {60, 80}})
                .lineTo({{60, 0}})
                .colour(0xFF00FF)
                .lineAt({{-40, -40}, {40, -40}})
                .bytes);

  // Unequal scales and a turn make a difference in how the added offsets combine show up in the
  // pixels.
  for (Surface* s : {&fromCalls, &fromOrders}) drawWith(*s, 30, placed(2, 1.5, 25, -300, 100), 0x0000FF);
  // Two blank surfaces would also be equal, so the figures must first be seen to draw.
  EXPECT_GT(litPixels(fromOrders), 50);
  EXPECT_EQ(differingPixels(fromCalls.backBuffer(), fromOrders.backBuffer()), 0);
}

TEST(OrderStream, AddedTranslationsAccumulateAfterTheObjectsScale) {
  // The logo's letters at scale 0.5 lie at x = 0..30, 45..65, 80..105 and 120..160 world units.
  Surface s(220, 100);
  s.setViewMatrix(identityMatrix);
  std::vector<uint8_t> logo;
  // If no sample has this name the stream stays empty, and the column checks at the end fail.
  for (const SampleShape& shape : handMadeShapes())
    if (shape.name == "meow logo") logo = shape.orders;
  loadExact(s, 100, logo);
  // The offset of 20 moves the letters to columns 20..50, 65..85, 100..125 and 140..180, which
  // gives the extent expected below.
  drawWith(s, 100, placed(0.5, 0.5, 0, 20, 20));
  auto columnLit = [&](int x) {
    for (int y = 0; y < s.height(); ++y)
      if (s.pixel(x, y)) return true;
    return false;
  };
  Extent e = litExtent(s);
  EXPECT_EQ(e.minX, 20);
  EXPECT_EQ(e.maxX, 180);
  EXPECT_EQ(e.minY, 20);
  EXPECT_EQ(e.maxY, 60);
  for (int left : {20, 65, 100, 140}) EXPECT_TRUE(columnLit(left)) << left;
  // These columns lie just outside the letters, such as 51 and 64 between the first two, so a
  // letter one pixel off lights a gap or changes the extent.
  for (int gap : {51, 64, 86, 99, 126, 139}) EXPECT_FALSE(columnLit(gap)) << gap;
}

}  // namespace
