// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The courses and firing of the dive ship, missile, strafer, sniper and hopper.
#include <cmath>
#include <numbers>
#include <string>

#include "hostiles/course.h"
#include "tests/hostiles/hostile_fixture.h"
#include "tests/hostiles/make_hostile.h"

namespace {

// The exact value, to match headings that come from atan2. The conversions to degrees use 6.2832,
// slightly more than two pi, so their expected values must keep that constant.
constexpr double pi = std::numbers::pi;

using StraightFlyers = HostileTest;

TEST_F(StraightFlyers, ADiveShipFromDueEastHeadsPiDrawnAt179DegreesAndMoves15ATick) {
  // The level is set before construction because the ship fixes its speed and velocity as it is
  // built. Unlike the spiralling kinds it has not yet moved: it is still at x = 1500 until the
  // tick below.
  world().wave.speedLevel = 15;
  DiveShip ship(world(), 1500, 0);
  listObject(ship);
  EXPECT_EQ(ship.speed, 15);
  EXPECT_DOUBLE_EQ(ship.heading, pi);
  EXPECT_EQ(ship.rotation, 179 * 65536) << "pi / 6.2832 * 360 = 179.9996..., truncated";
  EXPECT_EQ(ship.velocityX, -15 * 65536);
  // sin(pi) in floating point is a tiny positive number; times 15 * 65536 it is far below 1 and
  // truncates to 0, so the ship keeps exactly to the axis.
  EXPECT_EQ(ship.velocityY, 0);
  ship.tick();
  EXPECT_EQ((Point{ship.x, ship.y}), (Point{1485, 0}));
}

TEST_F(StraightFlyers, PositionsShiftWithTheSignKeptSoTheyRoundTowardMinusInfinity) {
  DiveShip ship(world(), 1, 1500);  // a course that drifts slowly across x = 0
  listObject(ship);
  // These two bounds make the check below sound: a drift of less than one unit a tick means that
  // the first negative exactX lies above -65536, where the shift must give -1.
  ASSERT_LT(ship.velocityX, 0);
  ASSERT_GT(ship.velocityX, -65536);
  bool crossed = false;
  for (int i = 0; i < 200 && !crossed; ++i) {
    ship.tick();
    if (ship.exactX < 0) {
      crossed = true;
      // Shifting and dividing differ only below zero: for exactX = -100 the shift gives -1, while
      // division gives 0. Code that replaced the shift by a division would shorten nothing above
      // zero but fail here.
      EXPECT_EQ(ship.x, -1) << "exactX " << ship.exactX << " lies between -1 and 0";
    } else {
      EXPECT_EQ(ship.x, ship.exactX / 65536);
    }
  }
  EXPECT_TRUE(crossed);
}

TEST_F(StraightFlyers, AMissileAimsFromWhereItIsFiredAndFromTheOriginFliesAlongPlusX) {
  Missile fromAbove(world(), 0, 1000);
  listObject(fromAbove);
  // atan2(-1000, 0) is -pi / 2, straight down to the centre.
  EXPECT_DOUBLE_EQ(fromAbove.heading, -pi / 2);
  EXPECT_EQ(fromAbove.velocityX, 0);
  EXPECT_EQ(fromAbove.velocityY, -20 * 65536);
  Missile atCentre(world(), 0, 0);
  listObject(atCentre);
  // At the centre there is no direction to aim in; atan2(0, 0) yields 0, which is the positive x
  // axis.
  EXPECT_EQ(atCentre.heading, 0.0);
  EXPECT_EQ(atCentre.velocityX, 20 * 65536);
  EXPECT_EQ(atCentre.velocityY, 0);
}

TEST_F(StraightFlyers, FireMissilePostsTheLaunchSoundThenMakesAnUncountedMissileAtTheFirer) {
  DiveShip firer(world(), 300, -400);
  listObject(firer);
  fireMissile(firer);
  ASSERT_EQ(window.calls().size(), 1u);
  EXPECT_EQ(window.calls()[0], (RecordingWindow::Call{RecordingWindow::PlaySound, 903}));
  // The newest hostile is at the head of hostileList, so the missile is found there ahead of the
  // ship that fired it.
  auto* missile = dynamic_cast<Missile*>(world().hostileList);
  ASSERT_NE(missile, nullptr);
  EXPECT_EQ((Point{missile->x, missile->y}), (Point{300, -400}));
  // The count covers the dive ship alone, although two hostiles are now listed.
  EXPECT_EQ(world().liveHostileCount, 1);
}

TEST_F(StraightFlyers, AStrafersLineMissesThePlanetByTheDrawnAngle) {
  for (int i = 0; i < 20; ++i) {
    // Two draws, in this order: the size of the miss, 0.30 to 0.69 radians, and its side. Draws of
    // 10 and 200 give +0.4; a second draw below 128 would make it -0.4.
    const auto draws = peekRandom(world(), {40, 256});
    const double miss = (draws[0] / 100.0 + 0.3) * (draws[1] < 128 ? -1 : 1);
    Strafer strafer(world(), 1500, 0, 30);
    listObject(strafer);
    EXPECT_DOUBLE_EQ(strafer.heading, pi + miss);
    // Degrees are cut to a whole number before they are scaled to 16.16. A miss of +0.3 gives
    // about 197.19 degrees, stored as 197 * 65536.
    EXPECT_EQ(strafer.rotation, fx::truncate((pi + miss) / 6.2832 * 360) * 65536);
  }
}

// Draws made by one tick of a still strafer or swoop ship at a point (fire chance 0: no missile).
struct BoxCase {
  int32_t x, y;
  int draws;
};

// Both coordinates must be strictly within 900. The corner (-899, 899) counts as inside although
// it is about 1271 units from the centre.
const BoxCase strafeBox[] = {{899, 0, 1},  {900, 0, 0},    {-899, 899, 1}, {-900, 0, 0},
                             {0, -900, 0}, {899, -899, 1}, {0, 1500, 0}};

TEST_F(StraightFlyers, AStraferDrawsItsFireNumberOnlyInsideThe900Box) {
  for (const BoxCase& c : strafeBox) {
    Strafer strafer(world(), 1500, 0, 0);
    listObject(strafer);
    // A strafer's course is fixed when it is built, so clearing the velocity is enough to hold it
    // still.
    strafer.velocityX = strafer.velocityY = 0;
    // Only the exact position is set, while x is still 1500. The draw expected at 899 therefore
    // depends on the tick bringing the position up to date before it tests the box.
    strafer.exactX = c.x * 65536;
    strafer.exactY = c.y * 65536;
    const uint32_t seed = world().randomSeed;
    strafer.tick();
    EXPECT_EQ(drawsSince(world(), seed), c.draws) << c.x << "," << c.y;
  }
}

struct StateCase {
  GameState state;
  bool fires;
};

std::string stateName(const ::testing::TestParamInfo<StateCase>& info) {
  return "state" + std::to_string(static_cast<int>(info.param.state));
}

const StateCase shipFiringStates[] = {{GameState::Playing, true},    {GameState::Title, true},
                                      {GameState::GameOver, false},  {GameState::HighScores, false},
                                      {GameState::WaveEnded, false}, {GameState::Intro, false}};

class StraferFiring : public HostileTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StraferFiring, FiresOnlyInPlayingOrTitle) {
  Strafer strafer(world(), 1500, 0, 1000);
  listObject(strafer);
  strafer.velocityX = strafer.velocityY = 0;
  // exactY is still 0 from construction, so the strafer sits well inside its firing box.
  strafer.exactX = 100 * 65536;
  enterState(world(), GetParam().state);
  const uint32_t seed = world().randomSeed;
  strafer.tick();
  const int missiles = GetParam().fires ? 1 : 0;
  EXPECT_EQ(static_cast<int>(objectsOf<Missile>(world()).size()), missiles);
  EXPECT_EQ(soundsPosted(903), missiles);
  // The fire number is drawn even in states where firing is barred, so the state changes the
  // random sequence only through the missile's own draw.
  EXPECT_EQ(drawsSince(world(), seed), 1 + missiles) << "the fire number, and the missile's own angle";
}

INSTANTIATE_TEST_SUITE_P(States, StraferFiring, ::testing::ValuesIn(shipFiringStates), stateName);

struct BrakeCase {
  // The brake is the 16.16 speed lost per tick, so 0x4000 is a quarter of a unit. The two speeds
  // are whole units, both included in the range.
  int32_t speedLevel, brake, slowest, fastest;
};

// Each band is tested at both ends. Speed and brake rise together, so the stopping distance, speed
// squared over twice the brake, stays at roughly 576 to 1190 units: 17 * 17 / 0.5 = 578 in the
// first band, 48 * 48 / 4 = 576 in the last.
const BrakeCase brakeCases[] = {{0, 0x4000, 17, 24},   {24, 0x4000, 17, 24},  {25, 0x8000, 24, 34},
                                {49, 0x8000, 24, 34},  {50, 0x10000, 34, 48}, {74, 0x10000, 34, 48},
                                {75, 0x20000, 48, 69}, {100, 0x20000, 48, 69}};

class SniperBraking : public HostileTest, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(SniperBraking, BrakeAndStartingSpeedFollowTheSpeedLevelBand) {
  world().wave.speedLevel = GetParam().speedLevel;
  // One is added because both ends can be drawn: 17 to 24 is 8 values, and a draw of 3 gives speed
  // 20.
  const uint32_t spread = GetParam().fastest - GetParam().slowest + 1;
  for (int i = 0; i < 10; ++i) {
    const auto draw = peekRandom(world(), {spread})[0];
    Sniper sniper(world(), 1500, 0);
    listObject(sniper);
    EXPECT_EQ(sniper.brake, GetParam().brake);
    EXPECT_EQ(sniper.speed, (GetParam().slowest + static_cast<int32_t>(draw)) * 65536);
  }
}

INSTANTIATE_TEST_SUITE_P(Bands, SniperBraking, ::testing::ValuesIn(brakeCases), [](const auto& paramInfo) {
  return "level" + std::to_string(paramInfo.param.speedLevel);
});

TEST_F(StraightFlyers, ASniperFiresOnceWhenItHaltsDoublesItsPointsAndLeavesAt1101) {
  world().wave.toughnessLevel = 30;
  // Built through makeObject, so the lists own it. No deletion step runs in this test, so the
  // pointer remains valid after the sniper dies.
  auto* sniper = makeObject<Sniper>(world(), 1500, 0);
  ASSERT_EQ(sniper->points, 30);
  int firedAt = -1;
  for (int tick = 1; tick < 1000 && !sniper->dead; ++tick) {
    const int32_t xBefore = sniper->x;
    // Foretells the halt before the tick runs: the brake is taken off first, and a result of zero
    // or less ends the approach. The phase check keeps later ticks, whose speed is negative, from
    // counting as halts.
    const bool halts = sniper->speed - sniper->brake <= 0 && sniper->phase == Sniper::approaching;
    sniper->tick();
    if (halts) firedAt = tick;
    EXPECT_EQ(sniper->phase, firedAt > 0 ? Sniper::retreating : Sniper::approaching) << tick;
    if (sniper->dead) {
      // The sniper stays on the x axis, so x alone shows that it was removed on the first tick
      // that carried it past 1100.
      EXPECT_LE(xBefore, 1100);
      EXPECT_GT(sniper->x, 1100);
      EXPECT_FALSE(sniper->drawn);
    } else {
      EXPECT_TRUE(sniper->drawn);
    }
  }
  EXPECT_GT(firedAt, 0);
  EXPECT_TRUE(sniper->dead);
  EXPECT_EQ(objectsOf<Missile>(world()).size(), 1u);
  EXPECT_EQ(soundsPosted(903), 1);
  EXPECT_EQ(sniper->points, 60);
}

struct RetreatCase {
  // The heading still points at the centre during the retreat; it is the negative speed that
  // carries the sniper outward. With heading pi at x = 1099, a speed of -1 moves it to 1100.
  double heading;
  int32_t x, y;
};

// A retreating sniper one unit inside each edge of the box, moving one unit a tick outward.
const RetreatCase retreatCases[] = {{pi, 1099, 0}, {0.0, -1099, 0}, {-pi / 2, 0, 1099}, {pi / 2, 0, -1099}};

TEST_F(StraightFlyers, ARetreatingSniperStaysAt1100AndIsRemovedAt1101OnEverySide) {
  for (const RetreatCase& c : retreatCases) {
    Sniper sniper(world(), 1500, 0);
    listObject(sniper);
    sniper.phase = Sniper::retreating;
    sniper.heading = c.heading;
    // Without a brake the speed stays at -1, so each tick moves the sniper exactly one unit and
    // both sides of the limit are hit.
    sniper.brake = 0;
    sniper.speed = -65536;
    sniper.exactX = c.x * 65536;
    sniper.exactY = c.y * 65536;
    sniper.tick();
    EXPECT_EQ(std::max(std::abs(sniper.x), std::abs(sniper.y)), 1100);
    EXPECT_FALSE(sniper.dead);
    sniper.tick();
    EXPECT_EQ(std::max(std::abs(sniper.x), std::abs(sniper.y)), 1101);
    EXPECT_TRUE(sniper.dead);
  }
}

TEST_F(StraightFlyers, ASniperThatHaltsOutsidePlayOrTitleNeverFiresAndIsNeverRemoved) {
  enterState(world(), GameState::GameOver);
  Sniper sniper(world(), 1500, 0);
  listObject(sniper);
  // The brake goes on working after the halt, so the speed turns negative and the sniper backs
  // away. At speed 24 and a brake of 0.25 it is back at its start after about 192 ticks.
  for (int tick = 0; tick < 300; ++tick) sniper.tick();
  EXPECT_EQ(sniper.phase, Sniper::approaching);
  EXPECT_FALSE(sniper.dead);
  EXPECT_GT(sniper.x, 1600) << "no field limit before it has fired";
  EXPECT_TRUE(objectsOf<Missile>(world()).empty());
}

TEST_F(StraightFlyers, AHopperWaitsGlidesToItsTargetAndFiresOnTheTickAfterArriving) {
  world().wave.speedLevel = 15;
  // Peeked before construction, because the constructor already picks the first hop: an angle in
  // thousandths of a turn, a distance of 300 to 1299 from the centre, and a wait of 10 to 29
  // ticks.
  const auto draws = peekRandom(world(), {1000, 1000, 20});
  Hopper hopper(world(), 1500, 0);
  listObject(hopper);
  const double angle = draws[0] * 6.2832 / 1000;
  const auto r = static_cast<int32_t>(300 + draws[1]);
  const int32_t tx = fx::truncate(r * std::cos(angle)), ty = fx::truncate(r * std::sin(angle));
  const int32_t dx = tx - 1500, dy = ty;
  // The number of steps is the whole distance divided by the speed, rounded down. A target at
  // (300, 0) is 1200 units away and takes 80 steps at speed 15.
  const int32_t steps = fx::truncate(std::sqrt(double(dx) * dx + double(dy) * dy)) / 15;
  EXPECT_EQ(hopper.stepsLeft, steps);
  EXPECT_EQ(hopper.velocityX, dx * 65536 / steps);
  EXPECT_EQ(hopper.velocityY, dy * 65536 / steps);
  EXPECT_EQ(hopper.waitTicks, 10 + static_cast<int32_t>(draws[2]));
  EXPECT_EQ(hopper.rotation, 0);

  for (int i = 10 + static_cast<int>(draws[2]); i > 0; --i) hopper.tick();
  EXPECT_EQ((Point{hopper.x, hopper.y}), (Point{1500, 0})) << "still waiting";
  for (int i = 0; i < steps; ++i) hopper.tick();
  // The velocity is truncated to 1/65536 of a unit, so the steps add up to slightly less than the
  // full way, and x may end one unit beside the target.
  EXPECT_LE(std::abs(hopper.x - tx), 1);
  EXPECT_LE(std::abs(hopper.y - ty), 1);
  EXPECT_TRUE(objectsOf<Missile>(world()).empty());
  hopper.tick();
  EXPECT_EQ(objectsOf<Missile>(world()).size(), 1u);
  EXPECT_GE(hopper.waitTicks, 10) << "a new hop was picked";
}

TEST_F(StraightFlyers, AHopTargetNearerThanOneStepIsReachedInOneStep) {
  Hopper hopper(world(), 1500, 0);
  listObject(hopper);
  // The farthest target is 1299 + 1500 = 2799 units away, so the division gives 0 steps. It must
  // be raised to 1, because the velocity is divided by the step count.
  hopper.speed = 4000;  // every target is nearer than one step
  // Peeked after construction this time, since the constructor has already used three draws for
  // its own hop.
  const auto draws = peekRandom(world(), {1000, 1000, 20});
  hopper.pickHopTarget();
  const double angle = draws[0] * 6.2832 / 1000;
  const auto r = static_cast<int32_t>(300 + draws[1]);
  const int32_t tx = fx::truncate(r * std::cos(angle)), ty = fx::truncate(r * std::sin(angle));
  EXPECT_EQ(hopper.stepsLeft, 1);
  hopper.waitTicks = 0;
  hopper.tick();
  EXPECT_EQ((Point{hopper.x, hopper.y}), (Point{tx, ty}));
  EXPECT_EQ(hopper.stepsLeft, 0);
}

TEST_F(StraightFlyers, AHopperFiresEvenOnTheGameOverScreen) {
  enterState(world(), GameState::GameOver);
  Hopper hopper(world(), 1500, 0);
  listObject(hopper);
  // With no wait and no steps left, the next tick goes straight to firing. Unlike the strafer, the
  // hopper does so without regard to the game state.
  hopper.waitTicks = 0;
  hopper.stepsLeft = 0;
  hopper.tick();
  EXPECT_EQ(objectsOf<Missile>(world()).size(), 1u);
  EXPECT_EQ(soundsPosted(903), 1);
}

}  // namespace
