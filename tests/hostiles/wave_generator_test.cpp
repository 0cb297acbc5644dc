// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The wave parameters, the launch attempt and the Playing tick's order and end of wave.
#include "hostiles/wave_generator.h"

#include <array>
#include <cmath>
#include <string>

#include "hostiles/missile.h"
#include "hostiles/spiral_course.h"
#include "screens/playing.h"
#include "tests/hostiles/hostile_fixture.h"
#include "tests/hostiles/make_hostile.h"

namespace {

// Holds what loadWaveParameters must leave in world().wave for one wave number. The thresholds are
// running sums of the kinds' weights out of 1000, so equal neighbours mean that the later kind has
// weight 0 and cannot be launched. In wave 31 the sums 50, 50, 80 give weights of 50, 0 and 30 to
// the last three kinds.
struct WaveRowCase {
  int wave;
  int32_t durationTicks, speed, toughness, maxHostiles, fireChance;
  // The first nine kinds; the missile, never launched, adds nothing, nor does any kind after it.
  std::array<int32_t, 9> thresholds;
};

const WaveRowCase waveRowCases[] = {
    {1, 600, 15, 5, 2, 30, {50, 50, 50, 50, 50, 50, 50, 50, 50}},
    {20, 60, 60, 255, 1, 60, {0, 0, 0, 0, 0, 0, 200, 200, 200}},
    {31, 900, 10, 100, 2, 30, {0, 0, 0, 0, 0, 0, 50, 50, 80}},
    {44, 1200, 20, 50, 5, 50, {20, 40, 60, 80, 100, 120, 140, 160, 190}},
    {50, 1600, 100, 20, 4, 35, {5, 25, 45, 65, 85, 95, 110, 130, 130}},
    {51, 1600, 100, 20, 4, 35, {5, 25, 45, 65, 85, 95, 110, 130, 130}},  // beyond the table: last row
    {0, 600, 15, 5, 2, 30, {50, 50, 50, 50, 50, 50, 50, 50, 50}},        // never in a game: first row
};

class WaveRows : public HostileTest, public ::testing::WithParamInterface<WaveRowCase> {};

TEST_P(WaveRows, LoadWaveParametersReadsTheRowWithSecondsAsTicksAndRunningSums) {
  const WaveRowCase& c = GetParam();
  // loadWaveParameters takes its row from waveNumber, so this has to be set first.
  world().waveNumber = c.wave;
  loadWaveParameters(world());
  EXPECT_EQ(world().wave.waveDurationTicks, c.durationTicks);
  EXPECT_EQ(world().wave.speedLevel, c.speed);
  EXPECT_EQ(world().wave.toughnessLevel, c.toughness);
  EXPECT_EQ(world().wave.maxHostiles, c.maxHostiles);
  EXPECT_EQ(world().wave.fireChance, c.fireChance);
  for (int i = 0; i < hostileKindCount; ++i) {
    // Kinds past the ninth repeat the final sum. A draw below that sum has already chosen an
    // earlier kind, so they are out of the generator's reach.
    const int32_t expected = i < 9 ? c.thresholds[i] : c.thresholds[8];
    EXPECT_EQ(world().wave.launchThresholds[i], expected) << nameOf(hostileKinds[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, WaveRows, ::testing::ValuesIn(waveRowCases),
                         [](const auto& paramInfo) { return "wave" + std::to_string(paramInfo.param.wave); });

// A seed whose next draw of gameRandom(w, 1000) is `k`.
uint32_t seedDrawing(World& w, uint32_t k) {
  // The search has no upper limit and relies on some seed giving k.
  for (uint32_t seed = 1;; ++seed) {
    w.randomSeed = seed;
    // This call moves randomSeed on, so the world is left one draw past the seed that is returned.
    // A caller must store the seed again to get k as the next draw.
    if (gameRandom(w, 1000) == k) return seed;
  }
}

using WaveGenerator = HostileTest;

TEST_F(WaveGenerator, TheHalfTurnLaunchesFromMinus1499BecauseOf6Point2832) {
  // With 6.2832 for a full turn, 180 degrees becomes 3.1416, just over pi. The cosine is then a
  // hair short of -1, and 1500 times it truncates to -1499. At 0 degrees nothing is lost, so that
  // point keeps the full 1500.
  EXPECT_EQ(launchPoint(180), (Point{-1499, 0}));
  EXPECT_EQ(launchPoint(0), (Point{1500, 0}));
  EXPECT_EQ(launchPoint(90), (Point{0, 1499}));
  EXPECT_EQ(launchPoint(270), (Point{0, -1499}));
}

TEST_F(WaveGenerator, ADrawAtOrAboveTheWeightSumMakesNothingButBothDrawsAreMade) {
  world().waveNumber = 1;
  loadWaveParameters(world());
  // Wave 1 gives all its weight, 50, to the first kind. Draws 0 to 49 launch it, 50 is the first
  // that launches nothing, and 999 is the largest possible.
  for (uint32_t k : {50u, 51u, 999u}) {
    const uint32_t seed = seedDrawing(world(), k);
    // Puts the seed back, because the search has already consumed the draw it was looking for.
    world().randomSeed = seed;
    launchHostile(world());
    EXPECT_EQ(world().objectList, nullptr) << "k = " << k;
    // The launch angle is drawn even when no kind was chosen, so an idle attempt moves the random
    // sequence on as far as the attempt itself does when it launches something.
    EXPECT_EQ(drawsSince(world(), seed), 2) << "k = " << k;
  }
  world().randomSeed = seedDrawing(world(), 49);
  launchHostile(world());
  EXPECT_EQ(objectsOf<DiveShip>(world()).size(), 1u) << "k = 49 is the last DiveShip value";
}

TEST_F(WaveGenerator, EachKindIsMadeByItsRowAtTheSecondDrawsPointWithTheWaveFireChance) {
  // Set once for all the kinds, so this test also depends on clearWorld leaving the wave
  // parameters alone.
  world().wave.fireChance = 45;
  for (int kind = 0; kind < hostileKindCount; ++kind) {
    const Kind row = hostileKinds[kind];
    SCOPED_TRACE(nameOf(row));
    clearWorld(world());
    // Zero for the kinds before this one and 1000 from it onwards: any draw from 0 to 999 then
    // passes the earlier kinds and picks this one.
    for (int i = 0; i < hostileKindCount; ++i) world().wave.launchThresholds[i] = i < kind ? 0 : 1000;
    // The first two draws are the generator's, for kind and angle. The third counts only for the
    // orbiter, whose constructor makes it for a radius of 500 to 899.
    const auto draws = peekRandom(world(), {1000, 360, 400});
    launchHostile(world());
    ASSERT_EQ(hostileListLength(), 1);
    GameObject* made = world().hostileList;
    EXPECT_EQ(made->segmentId, segmentOf(row->shape));
    // The missile is the one kind that is listed without adding to the live count.
    EXPECT_EQ(world().liveHostileCount, row == &missileKind ? 0 : 1);
    if (auto* strafer = dynamic_cast<Strafer*>(made)) {
      EXPECT_EQ(strafer->fireChance, 45);
    }
    if (auto* swoop = dynamic_cast<SwoopShip*>(made)) {
      EXPECT_EQ(swoop->fireChance, 45);
    }
    if (auto* orbiter = dynamic_cast<Orbiter*>(made)) {
      EXPECT_EQ(orbiter->fireChance, 45);
      const auto radius = static_cast<int32_t>(500 + draws[2]);
      EXPECT_EQ(orbiter->orbitRadiusSquared, radius * radius) << "the third draw, after the kind";
    }
    // The straight flyers are drawn where they were made; the spiralling kinds one step in.
    const Point at = launchPoint(static_cast<int32_t>(draws[1]));
    if (dynamic_cast<SpiralHostile*>(made) == nullptr) {
      EXPECT_EQ((Point{made->x, made->y}), at);
    } else {
      // A spiralling kind has run its first tick while being built, so its distance is checked
      // against a band instead of an exact launch point.
      const double distance = std::hypot(made->x, made->y);
      EXPECT_LT(distance, 1500.0);
      EXPECT_GT(distance, 1400.0);
    }
  }
}

TEST_F(WaveGenerator, NoAttemptAndNoDrawWhileTheLiveCountEqualsMaxHostiles) {
  world().waveNumber = 1;
  loadWaveParameters(world());
  world().wave.waveDurationTicks = 1000;
  makeObject<DiveShip>(world(), 1500, 0);
  makeObject<DiveShip>(world(), -1499, 0);
  ASSERT_EQ(world().liveHostileCount, world().wave.maxHostiles);
  // An unchanged seed after 20 ticks proves that no launch was attempted, since even an attempt
  // that makes nothing uses two draws.
  const uint32_t seed = world().randomSeed;
  for (int i = 0; i < 20; ++i) playingTick(world());
  EXPECT_EQ(world().randomSeed, seed);
  // A missile is on hostileList but takes no place: it does not hold the generator back.
  world().hostileList->dead = true;
  makeObject<Missile>(world(), 0, 1000);
  // Removing the dead dive ship brings the live count down to 1, below the limit of 2, so the
  // generator may try again.
  deleteDeadObjects(world());
  // Taken only now, because building the missile makes a draw of its own.
  const uint32_t freed = world().randomSeed;
  playingTick(world());
  EXPECT_EQ(drawsSince(world(), freed), 2) << "a dive ship, if one is made, draws nothing more";
}

struct AttemptCase {
  int wave;
  // One less than the wave's duration in ticks: 600 gives 599 attempts and 60 gives 59, because
  // the tick on which stateTick reaches the duration makes no attempt.
  int attempts;
};

class WaveAttempts : public HostileTest, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(WaveAttempts, OneAttemptATickOnTicksOneToDurationMinusOneThenTheEmptyWaveEnds) {
  world().waveNumber = GetParam().wave;
  loadWaveParameters(world());
  // Nothing is created, so every attempt is exactly its two draws.
  for (int32_t& t : world().wave.launchThresholds) t = 0;
  const uint32_t seed = world().randomSeed;
  int ticks = 0;
  // The limit of 5000 ends the loop if the wave fails to finish; the checks below then report it.
  while (world().gameState == GameState::Playing && ticks < 5000) {
    playingTick(world());
    ++ticks;
  }
  // For wave 1 this is 2 * 599 = 1198 draws. One attempt too many or too few would shift the count
  // by two.
  EXPECT_EQ(drawsSince(world(), seed), 2 * GetParam().attempts);
  EXPECT_EQ(ticks, world().wave.waveDurationTicks)
      << "an empty field ends the wave on the period's last tick";
  EXPECT_EQ(world().gameState, GameState::WaveEnded);
  // Entering the next state starts its tick count again from zero.
  EXPECT_EQ(world().stateTick, 0);
}

INSTANTIATE_TEST_SUITE_P(Waves, WaveAttempts, ::testing::Values(AttemptCase{1, 599}, AttemptCase{20, 59}),
                         [](const auto& paramInfo) { return "wave" + std::to_string(paramInfo.param.wave); });

TEST_F(WaveGenerator, StateTickStopsAtTheDurationWhileAnyHostileRemainsEvenAMissile) {
  world().waveNumber = 20;
  loadWaveParameters(world());
  for (int32_t& t : world().wave.launchThresholds) t = 0;
  auto* missile = makeObject<Missile>(world(), 0, 1500);
  // Far more ticks than the wave's 60, so stateTick would have run past the duration if it were
  // not held there. The end of the wave waits for an empty hostile list, not for a live count of
  // zero.
  for (int i = 0; i < 200; ++i) playingTick(world());
  EXPECT_EQ(world().gameState, GameState::Playing);
  EXPECT_EQ(world().stateTick, world().wave.waveDurationTicks);
  EXPECT_EQ(world().liveHostileCount, 0);
  // Destroyed by this tick's collision pass: still listed during the end test, so the end comes
  // one tick later, after the deletion step.
  auto* striker = makeObject<StrikingObject>(world(), missile->x, missile->y, 10);
  playingTick(world());
  EXPECT_TRUE(missile->dead);
  EXPECT_EQ(world().gameState, GameState::Playing);
  // playingTick only marks the missile as dead. The deletion step is run here by hand, and the
  // next playingTick then finds the list empty and ends the wave.
  deleteDeadObjects(world());
  delete striker;
  playingTick(world());
  EXPECT_EQ(world().gameState, GameState::WaveEnded);
}

TEST_F(WaveGenerator, PlayingIsTheStateTablesEntryTwo) {
  // The table is indexed by the numeric value of GameState, so its entries must stay in the order
  // of the enumerators.
  EXPECT_EQ(stateFunctions[static_cast<int>(GameState::Playing)], &playingTick);
}

}  // namespace
