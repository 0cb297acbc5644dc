// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The energy pack: its pace by wave, its turn, and its gift to the shield when destroyed.
#include <cmath>
#include <string>

#include "tests/hostiles/hostile_fixture.h"
#include "tests/hostiles/make_hostile.h"
#include "world/blast.h"
#include "world/kept_objects.h"
#include "world/shield.h"
#include "world/spark_burst.h"
#include "world/text_objects.h"

namespace {

// Checks the energy pack from launch to its end: speed and turn by wave number, the shield's gain,
// wear under a blast, and its path through the field. Random results are made predictable through
// the world's seed, either by peeking at the next draw or by advancing the generator until the
// wanted value is next. The order of construction, seeding and collision therefore matters,
// because a draw in between would shift the result.
struct PaceCase {
  int wave;
  int32_t speed;
  double turn;
};

// The speeds fit 20 + wave / 2 in whole numbers, held at 70: wave 5 gives 22, wave 99 gives 69,
// and wave 120 gives 70 instead of 80. Waves 39 and 40 stand on either side of the step in the
// turn.
const PaceCase paceCases[] = {{1, 20, 1.0},  {5, 22, 1.0},  {39, 39, 1.0},  {40, 40, 1.1},
                              {50, 45, 1.1}, {99, 69, 1.1}, {100, 70, 1.1}, {120, 70, 1.1}};

class PackPace : public HostileTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PackPace, SpeedFollowsTheWaveNumberAndTheTurnStartsAt1Or1Point1) {
  world().waveNumber = GetParam().wave;
  world().wave.speedLevel = 100;  // not what it follows
  for (int i = 0; i < 6; ++i) {
    // The peek must come before the pack is built, because the constructor takes this draw to
    // choose the turn's direction: below 50 is positive.
    const bool plus = peekRandom(world(), {100})[0] < 50;
    EnergyPack pack(world(), 1500, 0);
    listObject(pack);
    EXPECT_EQ(pack.speed, GetParam().speed);
    // Its first tick has already widened the turn once.
    EXPECT_DOUBLE_EQ(pack.turnAngle, (plus ? 1 : -1) * GetParam().turn * 1.004);
  }
}

INSTANTIATE_TEST_SUITE_P(Waves, PackPace, ::testing::ValuesIn(paceCases),
                         [](const auto& paramInfo) { return "wave" + std::to_string(paramInfo.param.wave); });

// A seed whose next gameRandom(w, 3) is `value`.
void seedForGain(World& w, int32_t gain) {
  while (static_cast<int32_t>(peekRandom(w, {3})[0]) + 1 != gain) gameRandom(w, 7);
}

struct GainCase {
  int32_t shieldBefore, gain, shieldAfter;
  bool changed;
};

// The row 99 + 3 is cut to 100 and still counts as a change; at 100 nothing is gained and the
// shield must not be marked as changed.
const GainCase gainCases[] = {
    {50, 1, 51, true}, {50, 3, 53, true}, {99, 3, 100, true}, {100, 2, 100, false}, {0, 2, 2, true}};

class PackGain : public HostileTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(PackGain, TheShieldGainsOneToThreeUpTo100AndTheDigitShowsInEveryCase) {
  auto* shield = makeObject<Shield>(world(), 0, 0, GetParam().shieldBefore);
  shield->strength = GetParam().shieldBefore;
  // A known starting phase lets the check below tell a shield that was touched (2) from one left
  // alone (1).
  shield->phase = 1;
  world().kept.shieldObject = shield;
  auto* pack = makeObject<EnergyPack>(world(), 600, 600);
  // Seeding comes after both objects are made, so that draws in their construction cannot use up
  // the chosen value. The gain is the draw plus one: a draw of 2 gives 3.
  seedForGain(world(), GetParam().gain);
  pack->collide(nullptr);
  EXPECT_EQ(shield->strength, GetParam().shieldAfter);
  EXPECT_EQ(shield->phase, GetParam().changed ? 2 : 1);
  const auto digits = objectsOf<SparkleText>(world());
  ASSERT_EQ(digits.size(), 1u);
  EXPECT_EQ((Point{digits[0]->x, digits[0]->y}), (Point{pack->x, pack->y}));
  EXPECT_EQ(digits[0]->scale, 0x8000);
  EXPECT_EQ(digits[0]->ticksLeft, 30);
  EXPECT_EQ(world().score, 0u);
}

INSTANTIATE_TEST_SUITE_P(Shields, PackGain, ::testing::ValuesIn(gainCases), [](const auto& paramInfo) {
  // Test names may hold only letters, digits and underscores and must differ, so both numbers go
  // in, as in from50_gain1.
  return "from" + std::to_string(paramInfo.param.shieldBefore) + "_gain" +
         std::to_string(paramInfo.param.gain);
});

using EnergyPackTest = HostileTest;

TEST_F(EnergyPackTest, WithoutAShieldThePackStillBurstsAndShowsItsDigit) {
  world().kept.shieldObject = nullptr;
  auto* pack = makeObject<EnergyPack>(world(), 600, 600);
  pack->collide(nullptr);
  EXPECT_TRUE(pack->dead);
  EXPECT_EQ(objectsOf<SparkleText>(world()).size(), 1u);
  EXPECT_EQ(objectsOf<SmallSparkBurst>(world()).size(), 1u);
}

// The pack starts with strength 1. The first contact takes it to 0 and leaves it alive; the second
// finds no strength left and destroys it.
TEST_F(EnergyPackTest, ABlastNeedsTwoTicksOfContactGivesNoScoreAndSoundsTheRelease) {
  auto* pack = makeObject<EnergyPack>(world(), 600, 600);
  auto* blast = makeObject<Blast>(world(), pack->x, pack->y);
  blast->tick();  // radius 5
  checkCollisions(world());
  EXPECT_FALSE(pack->dead);
  EXPECT_EQ(pack->strength, 0);
  checkCollisions(world());
  EXPECT_TRUE(pack->dead);
  EXPECT_EQ(world().score, 0u);
  // A destroyed pack posts its own sound, 905, in place of the 901 the other kinds use.
  EXPECT_EQ(soundsPosted(905), 1);
  EXPECT_EQ(soundsPosted(901), 0);
}

TEST_F(EnergyPackTest, ItDriftsInWithoutNearingTheShieldAndLeavesAgain) {
  for (int wave : {5, 39, 40, 50}) {
    world().waveNumber = wave;
    auto* pack = makeObject<EnergyPack>(world(), 0, 1500);
    double nearest = 1e9;
    int ticks = 0;
    while (!pack->dead && ticks < 1000) {
      pack->tick();
      // The distance is sampled after each tick, from the field's centre at (0, 0).
      nearest = std::min(nearest, std::hypot(pack->x, pack->y));
      ++ticks;
    }
    EXPECT_TRUE(pack->dead) << wave;
    EXPECT_GT(nearest, 300.0) << wave;
    EXPECT_LT(ticks, 300) << wave << ": gone within about 8 to 12 seconds";
    // Deletes this wave's pack before the next is made; the pointer must not be used after this.
    clearWorld(world());
  }
}

}  // namespace
