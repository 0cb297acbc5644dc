// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Text objects and spark bursts: when each is on the screen, in which colour, and when it ends.
#include "world/text_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "tests/support/world_fixture.h"
#include "world/spark_burst.h"

namespace {

class TextObjectTest : public WorldTest {
 protected:
  // The colour a drawn text shows on black: every lit pixel holds it.
  std::set<uint32_t> shownColours() {
    std::set<uint32_t> colours;
    uint32_t last = 0;
    for (uint32_t p : surface().backBuffer())
      if (p && p != last) colours.insert(last = p);
    return colours;
  }

  // One game tick for the objects alone: delete the dead, then tick the rest.
  void objectTick() {
    deleteDeadObjects(world());
    tickAllObjects(world());
  }
};

TEST_F(TextObjectTest, FadingTextDimsAtEightAndFourTicksLeftAndEndsAtZero) {
  auto* text = makeObject<FadingText>(world(), 111, "WAVE ENDED", 0xFF7F7F, 500, 0x10000, 45);
  EXPECT_EQ(shownColours(), std::set<uint32_t>{0xFF7F7F});  // drawn at creation
  for (int tick = 1; tick <= 46; ++tick) {
    objectTick();
    const uint32_t expected = tick <= 37 ? 0xFF7F7F : tick <= 41 ? 0x7F7F7F : 0x3F3F3F;
    if (tick <= 45) {
      EXPECT_EQ(shownColours(), std::set<uint32_t>{expected}) << "tick " << tick;
      EXPECT_FALSE(text->dead) << "tick " << tick;
    } else {
      EXPECT_TRUE(surfaceIsBlack());
      EXPECT_TRUE(text->dead);
    }
  }
  objectTick();
  EXPECT_EQ(world().objectList, nullptr);
}

TEST_F(TextObjectTest, FadingTextWithFourTicksLeftTakesOnlyTheSixBitMask) {
  makeObject<FadingText>(world(), 111, "GO", 0xFF7F7F, 0, 0x10000, 4);
  objectTick();
  EXPECT_EQ(shownColours(), std::set<uint32_t>{0x3F3F3F});
}

TEST_F(TextObjectTest, BlinkingTextShowsSixTicksAndHidesSixFromAgeThree) {
  auto* text = makeObject<BlinkingText>(world(), 111, "INCOMING WAVE", 0x00FFFF, 400, 0x10000, 35);
  EXPECT_TRUE(surfaceIsBlack());  // not drawn at creation; phase 1
  for (int tick = 1; tick <= 37; ++tick) {
    objectTick();
    if (tick == 37) break;  // deleted in this tick's deletion step
    const bool shown = (tick >= 3 && tick <= 8) || (tick >= 15 && tick <= 20) || (tick >= 27 && tick <= 32);
    EXPECT_EQ(!surfaceIsBlack(), shown) << "tick " << tick;
    EXPECT_EQ(text->dead, tick >= 36) << "tick " << tick;
  }
  EXPECT_EQ(world().objectList, nullptr);
  EXPECT_TRUE(surfaceIsBlack());
}

TEST_F(TextObjectTest, SparkleTextShowsForItsTicksInPaletteColoursAndDiesAfter) {
  auto* text = makeObject<SparkleText>(world(), "+3", 100, 100, 0x8000, 30);
  EXPECT_TRUE(surfaceIsBlack());
  const std::set<uint32_t> palette(std::begin(sparklePalette), std::end(sparklePalette));
  std::set<uint32_t> seen;
  for (int tick = 1; tick <= 30; ++tick) {
    objectTick();
    const std::set<uint32_t> colours = shownColours();
    ASSERT_EQ(colours.size(), 1u) << "tick " << tick;
    EXPECT_TRUE(palette.count(*colours.begin())) << "tick " << tick;
    seen.insert(*colours.begin());
    EXPECT_FALSE(text->dead);
  }
  EXPECT_GT(seen.size(), 3u);  // a new draw from the palette every tick
  objectTick();
  EXPECT_TRUE(text->dead);
  EXPECT_TRUE(surfaceIsBlack());
}

TEST_F(TextObjectTest, SparkleTextsTakeSegments60To79InTurn) {
  std::vector<int32_t> ids;
  ids.reserve(22);
  for (int i = 0; i < 22; ++i)
    ids.push_back((makeObject<SparkleText>(world(), "1", 0, 0, 0x8000, 5))->segmentId);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ids[i], 60 + i);
  EXPECT_EQ(ids[20], 60);
  EXPECT_EQ(ids[21], 61);
}

TEST_F(TextObjectTest, SteadyTextsRedrawAfterARepaintAndLeaveNothingWhenDeleted) {
  auto placed = std::make_unique<PlacedText>(world(), 106, "100%", 0xFFFFFF, 850, 900, 0x8000);
  listObject(*placed);
  auto centred = std::make_unique<CenteredText>(world(), 107, "GAME PAUSED", 0xFFFFFF, 500, 0x10000);
  listObject(*centred);
  const std::vector<uint32_t> shown(surface().backBuffer());
  objectTick();  // already drawn: nothing changes
  EXPECT_EQ(surface().backBuffer(), shown);
  repaintWorld(world());
  EXPECT_TRUE(surfaceIsBlack());
  objectTick();
  EXPECT_EQ(surface().backBuffer(), shown);
  placed.reset();
  centred.reset();
  EXPECT_TRUE(surfaceIsBlack());
  EXPECT_FALSE(surface().segmentExists(106));  // a text owns its segment

  // Deleting one that is not drawn (after a repaint) draws nothing.
  placed = std::make_unique<PlacedText>(world(), 106, "0%", 0xFFFFFF, 850, 900, 0x8000);
  listObject(*placed);
  repaintWorld(world());
  placed.reset();
  EXPECT_TRUE(surfaceIsBlack());
}

TEST_F(TextObjectTest, AnEraseRepeatsTheLastImageEvenAfterAMove) {
  PlacedText text(world(), 106, "50%", 0xFFFFFF, 850, 900, 0x8000);
  listObject(text);
  text.x = 0;
  text.y = 0;
  text.draw();
  EXPECT_TRUE(surfaceIsBlack());
}

struct BurstCase {
  const char* name;
  GameObject* (*make)(World& w, int32_t x, int32_t y);
  int32_t life;
  uint32_t lastColour;
  int32_t lastScale;  // 16.16, of the last image
  friend std::ostream& operator<<(std::ostream& out, const BurstCase& c) { return out << c.name; }
};

class SparkBurstTest : public TextObjectTest, public ::testing::WithParamInterface<BurstCase> {};

// The length of the first row of the matrix is the burst's scale whatever its angle.
int32_t scaleOf(const Matrix& m) {
  const double row = std::hypot(static_cast<double>(m.m11), static_cast<double>(m.m12));
  return static_cast<int32_t>(std::lround(row));
}

TEST_P(SparkBurstTest, GrowsFadesAndEndsAtItsLife) {
  const BurstCase& c = GetParam();
  useWindowSize(9);
  GameObject* burst = c.make(world(), 100, -200);
  uint32_t lastColour = 0;
  int32_t lastScale = 0;
  int ticks = 0;
  while (!burst->dead) {
    objectTick();
    ++ticks;
    if (burst->drawn) {
      // Young bursts are tiny: dots on one pixel cancel, so an image may be empty.
      const std::set<uint32_t> colours = shownColours();
      ASSERT_LE(colours.size(), 1u);
      if (!colours.empty()) lastColour = *colours.begin();
      lastScale = scaleOf(burst->matrix);
    }
    ASSERT_LE(ticks, 100);
  }
  EXPECT_EQ(ticks, c.life);  // marked dead in the tick in which its age reaches the life
  EXPECT_EQ(lastColour, c.lastColour);
  const int32_t tolerance = c.lastScale / 1000;  // turning truncates a little
  EXPECT_NEAR(lastScale, c.lastScale, tolerance);
  EXPECT_TRUE(surfaceIsBlack());
  objectTick();
  EXPECT_EQ(world().objectList, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SparkBurstTest,
                         ::testing::Values(BurstCase{"Large",
                                                     [](World& w, int32_t x, int32_t y) -> GameObject* {
                                                       return makeObject<LargeSparkBurst>(w, x, y);
                                                     },
                                                     64, 0x818181, 0x10000},
                                           BurstCase{"Medium",
                                                     [](World& w, int32_t x, int32_t y) -> GameObject* {
                                                       return makeObject<MediumSparkBurst>(w, x, y);
                                                     },
                                                     30, 0xA8A8A8, 30 << 12},
                                           BurstCase{"Small",
                                                     [](World& w, int32_t x, int32_t y) -> GameObject* {
                                                       return makeObject<SmallSparkBurst>(w, x, y);
                                                     },
                                                     20, 0x7A7A7A, 20 << 12}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TextObjectTest, SparkBurstsTakeTheirAngleFromTheGameRandom) {
  std::set<int32_t> angles;
  for (int i = 0; i < 20; ++i) {
    auto burst = std::make_unique<SmallSparkBurst>(world(), 0, 0);
    listObject(*burst);
    EXPECT_EQ(burst->angle & 0xFFFF, 0);  // whole degrees
    EXPECT_LT(burst->angle >> 16, 360);
    EXPECT_GE(burst->angle, 0);
    angles.insert(burst->angle);
  }
  EXPECT_GT(angles.size(), 10u);
  EXPECT_TRUE(surfaceIsBlack());  // a burst leaves the shared shape alone
  EXPECT_TRUE(surface().segmentExists(segmentOf(ShapeId::SparksSmall)));
}

}  // namespace
