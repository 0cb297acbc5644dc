// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The shield and the planet: wearing down, failing, gaining, the percentage, and the end of the game.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "tests/support/world_fixture.h"
#include "tests/world/test_hostile.h"
#include "world/kept_objects.h"
#include "world/planet.h"
#include "world/shield.h"
#include "world/spark_burst.h"

namespace {

// Shield and planet objects are hit by a TestHostile, through collide() or checkCollisions(), and
// judged by their fields, the sounds posted and the pixels left on the surface. The helpers
// register a ticked shield in world().kept and compare images by drawing the expected one on top,
// which cancels under exclusive-or. A hit changes strength and radius at once, but ring and
// percentage follow at the shield's next tick, so tests tick before they look. The planet tests
// share the fixture because a hit on the planet ends differently while the shield stands.
class ShieldTest : public WorldTest {
 protected:
  // The state is set before the tick because the percentage text depends on it: in the Intro state
  // none is made. The tick then puts ring and text on the surface, so tests start from a shield
  // already shown.
  Shield* makeShield(int32_t strength) {
    enterState(world(), GameState::Playing);
    world().kept.shieldObject = makeObject<Shield>(world(), 0, 0, strength);
    world().kept.shieldObject->tick();
    return world().kept.shieldObject;
  }

  // The caller owns the hostile and must keep it alive while the world lists it. Without a burst,
  // a hit adds no sparks that would spoil the later comparison of pixels.
  std::unique_ptr<TestHostile> quietHostile(int32_t strength, int32_t x = 0, int32_t y = 150) {
    auto hostile = std::make_unique<TestHostile>(world(), x, y, strength);
    listObject(*hostile);
    hostile->leavesBurst = false;
    return hostile;
  }

  // True when the surface shows exactly the ring in grey `level` (0: no ring) and the text
  // `percent` (null: none).
  bool showsRingAndText(uint32_t level, const char* percent) {
    std::unique_ptr<PlacedText> text;
    if (percent) {
      text = std::make_unique<PlacedText>(world(), 150, percent, 0xFFFFFF, 850, 900, 0x8000);
      listObject(*text);
    }
    // The first drawing cancels a matching ring and the second puts it back, so the check leaves
    // the ring as it was. The reference text takes its own image away when it is destroyed on
    // return.
    if (level) drawRing(level);
    const bool black = surfaceIsBlack();
    if (level) drawRing(level);
    return black;
  }

  // The identity matrix puts the ring at the origin, so this matches only a shield standing at (0,
  // 0). The multiplication copies the grey into the three colour bytes: 57 is 0x39 and gives
  // 0x393939.
  void drawRing(uint32_t level) {
    surface().setModelTransform(identityMatrix);
    surface().setColor(level * 0x010101);
    surface().drawSegment(segmentOf(ShapeId::Shield));
  }

  int soundsPosted(int sound) const {
    int n = 0;
    for (const auto& p : window.calls()) n += p.request == RecordingWindow::PlaySound && p.sound == sound;
    return n;
  }
};

TEST_F(ShieldTest, ShowsItselfWhiteWithItsPercentageAtTheFirstTick) {
  enterState(world(), GameState::Playing);
  world().kept.shieldObject = makeObject<Shield>(world(), 0, 0, 100);
  EXPECT_TRUE(surfaceIsBlack());
  EXPECT_EQ(world().kept.shieldObject->segmentId, 13);
  EXPECT_EQ(world().kept.shieldObject->radius, 140);
  world().kept.shieldObject->tick();
  EXPECT_EQ(world().kept.shieldObject->colour, 0xFFFFFFu);
  EXPECT_TRUE(showsRingAndText(255, "100%"));
}

// The constructor raises 0 to 1, and the ring's grey is twice the strength plus 55, here 2 * 1 +
// 55 = 57.
TEST_F(ShieldTest, AShieldMadeWithNoStrengthGetsOne) {
  makeShield(0);
  EXPECT_EQ(world().kept.shieldObject->strength, 1);
  EXPECT_TRUE(showsRingAndText(57, "1%"));
}

TEST_F(ShieldTest, TheIntroductionsShieldShowsNoNumber) {
  enterState(world(), GameState::Intro);
  world().kept.shieldObject = makeObject<Shield>(world(), 700, 0, 100);
  world().kept.shieldObject->tick();
  EXPECT_EQ(world().kept.shieldPercentText, nullptr);
}

struct HitCase {
  int32_t strength;
  int32_t hostileStrength;
  int32_t left;
  int32_t radius;
  uint32_t level;  // grey of the ring after the next tick; 0: not shown
  const char* percent;
  friend std::ostream& operator<<(std::ostream& out, const HitCase& c) {
    return out << c.strength << " hit by " << c.hostileStrength;
  }
};

class ShieldHitTest : public ShieldTest, public ::testing::WithParamInterface<HitCase> {};

// The new strength is the old one less the hostile's strength less 1, held at 0: 100 hit by 1
// leaves 98, and 5 hit by 50 would give -46 but leaves 0. At 0 the radius is 0 as soon as
// collide() returns, before the tick hides the ring. The shield passes itself to the hostile's
// collide(), which destroyedBy and lastOther record.
TEST_P(ShieldHitTest, AHitTakesTheHostilesStrengthAndOneMore) {
  const HitCase& c = GetParam();
  Shield* shield = makeShield(c.strength);
  auto hostile = quietHostile(c.hostileStrength);
  shield->collide(hostile.get());
  EXPECT_EQ(shield->strength, c.left);
  EXPECT_EQ(shield->radius, c.radius);
  EXPECT_EQ(hostile->destroyedBy, 1);
  EXPECT_EQ(hostile->lastOther, shield);
  EXPECT_EQ(soundsPosted(904), 1);
  shield->tick();
  EXPECT_EQ(shield->drawn, c.level != 0);
  if (c.level) {
    EXPECT_EQ(shield->colour, c.level * 0x010101);
  }
  EXPECT_TRUE(showsRingAndText(c.level, c.percent));
}

INSTANTIATE_TEST_SUITE_P(Hits, ShieldHitTest,
                         ::testing::Values(HitCase{10, 9, 0, 0, 0, "0%"},         // fails and vanishes
                                           HitCase{10, 8, 1, 140, 57, "1%"},      // stays, almost black
                                           HitCase{100, 1, 98, 140, 251, "98%"},  //
                                           HitCase{5, 50, 0, 0, 0, "0%"}));       // stops at 0

TEST_F(ShieldTest, ADeadOrMissingHostileIsNoContact) {
  Shield* shield = makeShield(50);
  auto hostile = quietHostile(3);
  hostile->dead = true;
  shield->collide(hostile.get());
  shield->collide(nullptr);
  EXPECT_EQ(shield->strength, 50);
  EXPECT_EQ(shield->phase, 1);
  EXPECT_EQ(hostile->destroyedBy, 0);
  EXPECT_EQ(soundsPosted(904), 0);
}

struct GainCase {
  int32_t strength;
  int32_t amount;
  int32_t after;
  const char* percent;
  friend std::ostream& operator<<(std::ostream& out, const GainCase& c) {
    return out << c.strength << " gains " << c.amount;
  }
};

class ShieldGainTest : public ShieldTest, public ::testing::WithParamInterface<GainCase> {};

// The sum is capped, so 99 + 3 gives 100. The text is read again from world().kept after the tick
// because a renewed text is another object, without the mark.
TEST_P(ShieldGainTest, GainsStopAt100) {
  const GainCase& c = GetParam();
  Shield* shield = makeShield(c.strength);
  world().kept.shieldPercentText->phase = -7;  // marks the text in place (texts keep their phase otherwise)
  shield->addShield(c.amount);
  shield->tick();
  EXPECT_EQ(shield->strength, c.after);
  // A shield already full is left alone: its text is not renewed.
  EXPECT_EQ(world().kept.shieldPercentText->phase == -7, c.strength >= 100);
  EXPECT_TRUE(showsRingAndText(static_cast<uint32_t>(2 * c.after + 55), c.percent));
}

INSTANTIATE_TEST_SUITE_P(Gains, ShieldGainTest,
                         ::testing::Values(GainCase{99, 3, 100, "100%"}, GainCase{100, 3, 100, "100%"},
                                           GainCase{50, 2, 52, "52%"}));

// A failed shield stays in the world with strength 0 and radius 0. The gain restores the radius at
// once, and the next tick shows the ring in grey 2 * 2 + 55 = 59.
TEST_F(ShieldTest, AFailedShieldComesBackWithAnEnergyPack) {
  Shield* shield = makeShield(10);
  auto hostile = quietHostile(9);
  shield->collide(hostile.get());
  shield->tick();
  ASSERT_FALSE(shield->drawn);
  shield->addShield(2);
  EXPECT_EQ(shield->radius, 140);
  shield->tick();
  EXPECT_TRUE(showsRingAndText(59, "2%"));
}

TEST_F(ShieldTest, AHostileOverTheShieldAndThePlanetIsCaughtByTheShield) {
  makeObject<Planet>(world(), 0, 0);
  Shield* shield = makeShield(100);
  auto hostile = quietHostile(0, 0, 60);  // inside both circles
  checkCollisions(world());
  EXPECT_EQ(hostile->lastOther, shield);
  EXPECT_EQ(shield->strength, 98);  // a hostile has strength 1 at least
  // lastOther alone would not prove who was struck first, since the planet hands a hit on to a
  // standing shield. That detour reports an error, so an empty list shows that the shield caught
  // the hostile directly.
  EXPECT_TRUE(window.errors().empty());
  EXPECT_EQ(world().gameState, GameState::Playing);
}

class PlanetTest : public ShieldTest {};

TEST_F(PlanetTest, IsDrawnAtOnceAndJoinsTheDefenseList) {
  Planet* planet = makeObject<Planet>(world(), 0, 0);
  EXPECT_TRUE(planet->drawn);
  EXPECT_EQ(planet->radius, 80);
  EXPECT_EQ(planet->segmentId, 1);
  EXPECT_EQ(world().defenseList, planet);
  // Its image is the planet shape in its own colours, where it stands.
  surface().setModelTransform(identityMatrix);
  surface().setColor(0x123456);  // ignored: the shape sets its own
  surface().drawSegment(segmentOf(ShapeId::Planet));
  EXPECT_TRUE(surfaceIsBlack());
}

TEST_F(PlanetTest, WithTheShieldDownTheNextHostileEndsTheGame) {
  Shield* shield = makeShield(10);
  Planet* planet = makeObject<Planet>(world(), 0, 0);
  // Owned by the object list: the deletion step below takes them.
  TestHostile* first = quietHostile(9).release();
  shield->collide(first);  // the shield fails
  // A value other than 0, so that the reset at game over can be seen.
  world().stateTick = 17;
  TestHostile* second = quietHostile(2, 0, 50).release();
  planet->collide(second);
  EXPECT_TRUE(planet->dead);
  EXPECT_EQ(second->destroyedBy, 1);
  EXPECT_EQ(second->lastOther, planet);
  EXPECT_EQ(world().gameState, GameState::GameOver);
  EXPECT_EQ(world().stateTick, 0);
  EXPECT_EQ(soundsPosted(902), 1);
  ASSERT_NE(world().objectList, nullptr);
  EXPECT_NE(dynamic_cast<LargeSparkBurst*>(world().objectList), nullptr);
  EXPECT_EQ(world().objectList->x, 0);

  // The deletion step of the same tick takes the planet's image away.
  deleteDeadObjects(world());
  // Removes the images of the objects still alive, such as the burst. Whatever stayed lit after
  // this would have been left behind by a deleted object.
  eraseLiveObjects();
  EXPECT_TRUE(surfaceIsBlack());
}

TEST_F(PlanetTest, AHostileAlreadyDestroyedStillEndsTheGame) {
  Shield* shield = makeShield(1);
  // Written directly because the constructor would turn a strength of 0 into 1.
  shield->strength = 0;
  Planet* planet = makeObject<Planet>(world(), 0, 0);
  auto hostile = quietHostile(1, 0, 50);
  hostile->dead = true;
  planet->collide(hostile.get());
  // Unlike the shield, the planet does not ignore a dead hostile: it dies as well, but does not
  // call the hostile's collide() a second time.
  EXPECT_EQ(hostile->destroyedBy, 0);
  EXPECT_TRUE(planet->dead);
  EXPECT_EQ(world().gameState, GameState::GameOver);
}

TEST_F(PlanetTest, StruckWhileTheShieldStandsReportsAnInternalErrorAndHandsTheHitOn) {
  Shield* shield = makeShield(50);
  Planet* planet = makeObject<Planet>(world(), 0, 0);
  auto hostile = quietHostile(4, 0, 50);
  planet->collide(hostile.get());
  EXPECT_EQ(window.errors(),
            std::vector<std::string>{"Internal error 0001. Report this error to Quenmar Development."});
  EXPECT_FALSE(planet->dead);
  // The shield takes the hit as if struck itself: 50 - 4 - 1 = 45.
  EXPECT_EQ(shield->strength, 45);
  EXPECT_EQ(hostile->lastOther, shield);
  EXPECT_EQ(world().gameState, GameState::Playing);
}

}  // namespace
