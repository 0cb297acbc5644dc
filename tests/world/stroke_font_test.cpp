// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The stroke font: glyph look-up, centring, and where the characters of a built text land.
#include "world/stroke_font.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/world_fixture.h"
#include "world/text_objects.h"

namespace {

struct CentringCase {
  const char* text;
  int32_t scale;
  int32_t left;
};

class CentringTest : public ::testing::TestWithParam<CentringCase> {};

TEST_P(CentringTest, LeftEndOfACentredText) {
  EXPECT_EQ(centeredTextX(GetParam().text, GetParam().scale), GetParam().left);
}

// The text as a name: letters and digits as they are, every other byte in hex.
std::string centringCaseName(const ::testing::TestParamInfo<CentringCase>& testCase) {
  const CentringCase& c = testCase.param;
  std::string name = c.text ? (*c.text ? "" : "Empty") : "Null";
  constexpr char hex[] = "0123456789ABCDEF";
  for (const char* p = c.text; p && *p; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte < 0x80 && std::isalnum(byte)) {
      name += *p;
    } else {
      name += 'x';
      name += hex[byte >> 4];
      name += hex[byte & 15];
    }
  }
  return name + "_Scale" + std::to_string(c.scale);
}

INSTANTIATE_TEST_SUITE_P(Texts, CentringTest,
                         ::testing::Values(CentringCase{"WAVE", 0x8000, -87},       //
                                           CentringCase{"WAVE", 0x10000, -175},     //
                                           CentringCase{"", 0x10000, 5},            //
                                           CentringCase{"", 0x8000, 3},             //
                                           CentringCase{nullptr, 0x10000, 5},       //
                                           CentringCase{"wave", 0x10000, -115},     // 4 blanks of 60
                                           CentringCase{"\xC9\x80", 0x10000, -55},  // high bytes: 60 each
                                           CentringCase{"GAME PAUSED", 0x10000, -425}),
                         centringCaseName);

TEST(StrokeFontTest, OnlyTheListedCharactersHaveStrokes) {
  const std::string drawn = "%'(),-.0123456789:?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int c = 0; c < 256; ++c) {
    const GlyphRecord glyph = strokeFont.glyphFor(static_cast<unsigned char>(c));
    const bool hasStrokes = glyph[1] != 0;
    EXPECT_EQ(hasStrokes, drawn.find(static_cast<char>(c)) != std::string::npos) << "character " << c;
    if (!hasStrokes) {
      EXPECT_EQ(glyph[0], 60) << "character " << c;
    }
  }
}

TEST(StrokeFontTest, EveryCoordinateIsAMultipleOfFiveInsideTheGrid) {
  for (int c = 0; c < 128; ++c) {
    const GlyphRecord glyph = strokeFont.glyphFor(static_cast<unsigned char>(c));
    size_t i = 1;
    while (const int32_t count = glyph[i++]) {
      EXPECT_GE(count, 2) << "character " << c;
      for (int32_t k = 0; k < 2 * count; ++k, ++i) {
        EXPECT_EQ(glyph[i] % 5, 0) << "character " << c;
        EXPECT_TRUE(glyph[i] >= 0 && glyph[i] <= 80) << "character " << c;
      }
    }
    EXPECT_EQ(i, glyph.size()) << "character " << c;
  }
}

// Texts drawn with identical transforms cancel under exclusive-or, so a text is checked by
// erasing it with single characters placed where its glyphs must stand. The view is one pixel
// per world unit, so that a step of one unit shows.
class TextLayoutTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    surface().resize(1200, 200);
    surface().setViewMatrix({0x10000, 0, 0, 0, 0x10000, 0, 600, 50, 1});
  }

  struct Piece {
    const char* text;
    int32_t x;
  };

  void expectLayout(const char* text, int32_t x, int32_t scale, std::initializer_list<Piece> pieces) {
    PlacedText whole(world(), 60, text, 0xFFFFFF, x, 0, scale);
    listObject(whole);
    const int lit = litPixels();
    ASSERT_GT(lit, 0) << text;
    {
      std::vector<std::unique_ptr<PlacedText>> drawn;
      int32_t segment = 61;
      for (const Piece& piece : pieces) {
        drawn.push_back(
            std::make_unique<PlacedText>(world(), segment++, piece.text, 0xFFFFFF, piece.x, 0, scale));
        listObject(*drawn.back());
      }
      EXPECT_TRUE(surfaceIsBlack()) << text;
    }
    EXPECT_EQ(litPixels(), lit) << text;  // the pieces took only their own images with them
  }
};

TEST_F(TextLayoutTest, WaveAtHalfSizeHasItsGlyphsAt0_55_100_145) {
  expectLayout("WAVE", -87, 0x8000, {{"W", -87}, {"A", -87 + 55}, {"V", -87 + 100}, {"E", -87 + 145}});
}

TEST_F(TextLayoutTest, EachPenStepIsRoundedDownOnItsOwn) {
  // A "1" is 40 units wide: 13.33 at a third, so the fourth origin is 39, not 40.
  expectLayout("1111", 0, 0x5555, {{"1", 0}, {"1", 13}, {"1", 26}, {"1", 39}});
}

TEST_F(TextLayoutTest, CharactersWithoutAGlyphAdvance60AndDrawNothing) {
  expectLayout("AbC", -300, 0x10000, {{"A", -300}, {"C", -300 + 90 + 60}});
  expectLayout(
      "A\xC9"
      "C",
      0, 0x10000, {{"A", 0}, {"C", 150}});
  PlacedText blanks(world(), 60, "abc\x80\xFF~", 0xFFFFFF, 0, 0, 0x10000);
  listObject(blanks);
  EXPECT_TRUE(surfaceIsBlack());
}

TEST_F(TextLayoutTest, AnEmptyTextGivesAnEmptySegment) {
  for (const char* text : {"", static_cast<const char*>(nullptr)}) {
    PlacedText empty(world(), 60, text, 0xFFFFFF, 0, 0, 0x10000);
    listObject(empty);
    EXPECT_TRUE(surface().segmentExists(60));
    EXPECT_TRUE(surfaceIsBlack());
  }
}

TEST_F(TextLayoutTest, RebuildingASegmentReplacesWhatItHeld) {
  buildTextSegment(surface(), 60, "OLD", 0x10000);
  PlacedText fresh(world(), 60, "NEW", 0xFFFFFF, 0, 0, 0x10000);
  listObject(fresh);
  PlacedText reference(world(), 61, "NEW", 0xFFFFFF, 0, 0, 0x10000);
  listObject(reference);
  EXPECT_TRUE(surfaceIsBlack());
}

}  // namespace
