// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Scenes: the world after a game start at every window size, and a long run of blasts, bursts
// and texts after which the window holds exactly the images of the live objects.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/game_control.h"
#include "tests/support/world_fixture.h"
#include "tests/world/test_hostile.h"
#include "world/kept_objects.h"
#include "world/shield.h"
#include "world/spark_burst.h"
#include "world/stroke_font.h"

namespace {

class WorldSceneTest : public WorldTest, public ::testing::WithParamInterface<int> {
 protected:
  // Draws a segment the way the world should have: the given placement and colour.
  void drawPlaced(int32_t segment, Matrix model, uint32_t colour) {
    surface().setModelTransform(model);
    surface().setColor(colour);
    surface().drawSegment(segment);
  }

  void drawLabel(const char* text, int32_t x, int32_t y) {
    buildTextSegment(surface(), 150, text, 0x8000);
    drawPlaced(150, {0x8000, 0, 0, 0, 0x8000, 0, x, y, 1}, 0xFFFFFF);
    surface().deleteSegment(150);
  }

  // The expected picture after a start: every element drawn straight from its segment.
  void drawExpectedStart() {
    drawLabel("WAVE", -950, -950);
    drawLabel("SCORE", 500, -950);
    drawLabel("SHIELD", 550, 900);
    drawLabel("100%", 850, 900);
    drawPlaced(segmentOf(ShapeId::Starfield), identityMatrix, 0xBFBFFF);
    drawPlaced(segmentOf(ShapeId::Planet), identityMatrix, 0);
    drawPlaced(segmentOf(ShapeId::Shield), identityMatrix, 0xFFFFFF);
  }

  struct Box {
    int32_t left, bottom, right, top;  // world units
  };

  // True when the world point's pixel, or one within two of it, has one of the colours. Where
  // two elements cross, exclusive-or mixes their colours.
  bool colourNear(Point world, std::initializer_list<uint32_t> colours) {
    const Point p = toPixel(world);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        for (uint32_t colour : colours)
          if (surface().pixel(p.x + dx, p.y + dy) == colour) return true;
    return false;
  }
};

TEST_P(WorldSceneTest, StartShowsPlanetShieldStarsAndLabelsInTheirPlaces) {
  const int n = GetParam();
  useWindowSize(n);
  startGame(world(), 0, 100);
  runGameTick(world());  // the start asked for a repaint; the shield shows itself now
  ASSERT_TRUE(world().kept.shieldObject->drawn);

  constexpr uint32_t sea = 0x007FFF, land = 0x00BF00, white = 0xFFFFFF, star = 0xBFBFFF;
  const double unit = n / 20.0;  // pixels per world unit
  const int centre = 50 * n;
  // The planet's ocean circle (radius 90) and the white ring (radius 140) round the centre pixel.
  for (double angle = 0; angle < 6.28; angle += 0.3) {
    const Point ocean{static_cast<int32_t>(90 * std::cos(angle)), static_cast<int32_t>(90 * std::sin(angle))};
    const Point ring{static_cast<int32_t>(140 * std::cos(angle)),
                     static_cast<int32_t>(140 * std::sin(angle))};
    EXPECT_TRUE(colourNear(ocean, {sea, sea ^ land})) << "size " << n << " angle " << angle;
    EXPECT_TRUE(colourNear(ring, {white, white ^ star})) << "size " << n << " angle " << angle;
  }
  EXPECT_EQ(toPixel({0, 0}), (Point{centre, centre}));

  // Every lit pixel belongs to the element of its colour and lies where that element stands.
  const Box labels[] = {
      {-950, -950, -770, -910}, {500, -950, 695, -910}, {550, 900, 770, 940}, {850, 900, 975, 940}};
  int whites = 0, stars = 0, planet = 0;
  for (int py = 0; py < surface().height(); ++py)
    for (int px = 0; px < surface().width(); ++px) {
      const uint32_t colour = surface().pixel(px, py);
      if (!colour) continue;
      const double wx = (px - centre) / unit, wy = (py - centre) / unit;
      const double r = std::hypot(wx, wy);
      const double slack = 2.5 / unit;  // two and a half pixels, in world units
      if (colour == sea || colour == land || colour == (sea ^ land)) {
        ++planet;
        EXPECT_LE(r, 90 + slack) << "size " << n;
      } else if (colour == star || (colour == (star ^ white) && std::abs(r - 140) <= slack)) {
        ++stars;
        EXPECT_GT(r, 141 - slack) << "size " << n;
      } else if (colour == white) {
        ++whites;
        bool inLabel = false;
        for (const Box& b : labels)
          inLabel |=
              wx >= b.left - slack && wx <= b.right + slack && wy >= b.bottom - slack && wy <= b.top + slack;
        EXPECT_TRUE(inLabel || std::abs(r - 140) <= slack) << "size " << n << " pixel " << px << "," << py;
      } else {
        ADD_FAILURE() << "size " << n << ": colour " << std::hex << colour << " at " << std::dec << px << ","
                      << py;
      }
    }
  EXPECT_GT(planet, 0);
  EXPECT_GT(stars, 30);
  EXPECT_GT(whites, 0);

  // Exactly the expected picture: drawing it once more leaves the window black.
  drawExpectedStart();
  EXPECT_TRUE(surfaceIsBlack()) << "size " << n;
}

// Many ticks of play with shots, hostiles, bursts and changing texts; every so often every live
// object draws itself once more, which must leave the window black: no pixel is left over from
// an object gone or an old image, and none is missing from a live one.
TEST_P(WorldSceneTest, AfterManyTicksTheWindowHoldsExactlyTheLiveObjects) {
  const int n = GetParam();
  useWindowSize(n);
  states[static_cast<int>(GameState::Playing)] = [](World& w) {
    checkCollisions(w);
    updateScoreDisplay(w);
  };
  startGame(world(), 0, 100);
  enterState(world(), GameState::Playing);
  std::mt19937 choose(1000 + n);
  auto chance = [&](int percent) { return static_cast<int>(choose() % 100) < percent; };
  auto anywhere = [&] { return static_cast<int32_t>(choose() % 2000) - 1000; };
  int blastsFired = 0, hostilesMade = 0, checks = 0;

  for (int tick = 1; tick <= 400; ++tick) {
    if (chance(40)) {
      const int before = world().liveBlasts;
      fireBlast(world(),
                {static_cast<int32_t>(choose() % (100 * n)), static_cast<int32_t>(choose() % (100 * n))});
      blastsFired += world().liveBlasts > before;
    }
    if (chance(15)) {
      // From the edge, drifting inwards, slow enough to meet blasts and the shield.
      const double heading = (choose() % 628) / 100.0;
      auto* hostile =
          makeObject<TestHostile>(world(), static_cast<int32_t>(900 * std::cos(heading)),
                                  static_cast<int32_t>(900 * std::sin(heading)), 1 + choose() % 3);
      hostile->dx = static_cast<int32_t>(-12 * std::cos(heading)) + static_cast<int32_t>(choose() % 9) - 4;
      hostile->dy = static_cast<int32_t>(-12 * std::sin(heading)) + static_cast<int32_t>(choose() % 9) - 4;
      ++hostilesMade;
    }
    if (chance(5)) makeObject<SparkleText>(world(), "+2", anywhere(), anywhere(), 0x8000, 20);
    if (chance(3)) makeObject<MediumSparkBurst>(world(), anywhere(), anywhere());
    if (tick % 100 == 1) makeObject<LargeSparkBurst>(world(), anywhere(), anywhere());
    if (tick % 60 == 1)
      makeObject<FadingText>(world(), 115, "100 BONUS FOR SURVIVING WAVE", 0xFFFF00, 300, 0x8000, 45);
    if (tick % 80 == 1) makeObject<BlinkingText>(world(), 111, "INCOMING WAVE", 0x00FFFF, 400, 0x10000, 35);
    if (tick % 50 == 25) advanceWaveNumber(world());
    if (world().kept.shieldObject && chance(5))
      world().kept.shieldObject->addShield(1 + static_cast<int32_t>(choose() % 3));
    if (chance(2)) world().repaintPending = true;
    if (chance(10)) {
      world().score += 7;
      world().scoreChanged = true;
    }
    if (world().gameState != GameState::Playing)
      enterState(world(), GameState::Playing);  // play on after the planet falls

    runGameTick(world());

    if (tick % 20 == 0) {
      eraseLiveObjects();
      ++checks;
      ASSERT_TRUE(surfaceIsBlack()) << "size " << n << " tick " << tick << ": " << litPixels()
                                    << " pixels left";
    }
  }
  EXPECT_GT(blastsFired, 50);
  EXPECT_GT(hostilesMade, 30);
  EXPECT_GT(world().score, 0u);
  EXPECT_EQ(checks, 20);

  // Clearing the world erases every image.
  runGameTick(world());
  clearWorld(world());
  EXPECT_TRUE(surfaceIsBlack());
  EXPECT_EQ(world().liveBlasts, 0);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, WorldSceneTest, ::testing::Range(4, 10),
                         [](const auto& caseInfo) { return std::to_string(caseInfo.param * 100); });

}  // namespace
