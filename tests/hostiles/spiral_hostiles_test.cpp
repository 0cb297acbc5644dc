// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The spiral step, the spin, the swoop ship's widening turn and the orbiter's orbit and firing.
#include <cmath>
#include <string>

#include "hostiles/course.h"
#include "tests/hostiles/hostile_fixture.h"
#include "tests/hostiles/make_hostile.h"

namespace {

using SpiralHostiles = HostileTest;

// Tries each concrete type in turn with dynamic_cast, because the rotation is read from the
// derived classes here. The fallback of -1 cannot equal an expected value in this file, since
// those are multiples of 65536 from 0 to 350 * 65536.
int32_t rotationOf(GameObject* obj) {
  if (auto* o = dynamic_cast<Asteroid*>(obj)) return o->rotation;
  if (auto* o = dynamic_cast<SpiralShip*>(obj)) return o->rotation;
  if (auto* o = dynamic_cast<SwoopShip*>(obj)) return o->rotation;
  if (auto* o = dynamic_cast<Orbiter*>(obj)) return o->rotation;
  return -1;
}

TEST_F(SpiralHostiles, SpinRunsZeroTenToThreeFiftyAndBackToZeroWhateverTheCourse) {
  // One tick adds 10 degrees, kept as 16.16 fixed point. The constructor has run tick 1, so the
  // loop starts at 2: n = 35 expects 350, n = 36 expects 0, and n = 74 expects 20 after the second
  // wrap.
  for (Kind kind : {&asteroidKind, &spiralShipKind, &swoopShipKind, &orbiterKind}) {
    enterState(world(), GameState::GameOver);  // no missiles in the way
    GameObject* obj = makeHostile(world(), kind, 0, 1500);
    EXPECT_EQ(rotationOf(obj), 10 * 65536) << nameOf(kind) << ": its first tick is run as it is built";
    for (int n = 2; n <= 74; ++n) {
      obj->tick();
      EXPECT_EQ(rotationOf(obj), (10 * n % 360) * 65536) << nameOf(kind) << " tick " << n;
    }
    clearWorld(world());
  }
}

TEST_F(SpiralHostiles, TheStepAimsFromTheIntegerPositionTurnsAndMovesIn16Dot16) {
  // Set before the ship is built, so that the ship takes its speed from this level; the step
  // length checked below is then 67 units.
  world().wave.speedLevel = 100;
  SpiralShip ship(world(), 1500, 0);
  listObject(ship);
  for (int i = 0; i < 5; ++i) {
    // Copied before the tick, because the heading is worked out from the position the ship is
    // leaving, not the one it reaches.
    const int32_t x = ship.x, y = ship.y, exactX = ship.exactX, exactY = ship.exactY;
    ship.tick();
    // atan2(-y, -x) points from the ship to the centre, and turnAngle swings the course away from
    // that line. From (1500, 0) the inward heading is pi.
    const double heading = std::atan2(-y, -x) + ship.turnAngle;
    EXPECT_DOUBLE_EQ(ship.heading, heading);
    EXPECT_EQ(ship.velocityX, fx::truncate(std::cos(heading) * 67 * 65536));
    EXPECT_EQ(ship.velocityY, fx::truncate(std::sin(heading) * 67 * 65536));
    // The move is added to the 16.16 position, so the fraction that x and y drop carries over into
    // the next tick instead of being lost.
    EXPECT_EQ(ship.exactX, exactX + ship.velocityX);
    EXPECT_EQ(ship.exactY, exactY + ship.velocityY);
    EXPECT_EQ(ship.x, ship.exactX >> 16);
    EXPECT_EQ(ship.y, ship.exactY >> 16);
  }
}

TEST_F(SpiralHostiles, EachChoosesItsSideFromOneDrawAndItsFirstTickIsAlreadyRun) {
  for (int i = 0; i < 20; ++i) {
    // The draw has to be peeked before the asteroid exists, because its constructor uses it up.
    // Values 0 to 49 turn by +1.1 radians, 50 to 99 by -1.1.
    const bool plus = peekRandom(world(), {100})[0] < 50;
    Asteroid rock(world(), 1500, 0);
    listObject(rock);
    EXPECT_DOUBLE_EQ(rock.turnAngle, plus ? 1.1 : -1.1);
    // From due east the first heading is pi plus or minus 1.1, so about 0.45 of the step goes
    // inward and 0.89 sideways, whichever side was drawn.
    EXPECT_LT(rock.x, 1500);
    EXPECT_NE(rock.y, 0) << "one step, mostly sideways";
  }
  const bool plus = peekRandom(world(), {100})[0] < 50;
  SwoopShip swoop(world(), 1500, 0, 0);
  listObject(swoop);
  // Each tick multiplies the turn by 1.004. One factor is already in after construction, and the
  // tick below adds the second, for a size of about 1.1088.
  EXPECT_DOUBLE_EQ(swoop.turnAngle, (plus ? 1.1 : -1.1) * 1.004);
  swoop.tick();
  EXPECT_DOUBLE_EQ(swoop.turnAngle, (plus ? 1.1 : -1.1) * 1.004 * 1.004);
}

// The widening turn is what saves the planet: 1.1 * 1.004^n passes pi / 2 at n = 90, and from then
// on each step points away from the centre instead of towards it.
TEST_F(SpiralHostiles, ASwoopShipTurnsBackBeforeTheShieldAndLeavesTheField) {
  world().wave.speedLevel = 100;
  enterState(world(), GameState::GameOver);
  SwoopShip swoop(world(), 1500, 0, 0);
  listObject(swoop);
  double nearest = 1e9;
  int ticks = 0;
  // The limit of 2000 ticks keeps a ship that fails to leave from hanging the test. A dead ship
  // can still be read afterwards, because dead is only a flag until a deletion step runs.
  while (!swoop.dead && ticks < 2000) {
    swoop.tick();
    nearest = std::min(nearest, std::hypot(swoop.x, swoop.y));
    ++ticks;
  }
  EXPECT_TRUE(swoop.dead);
  EXPECT_GT(nearest, 300.0);
  EXPECT_TRUE(outsideField(swoop.x, swoop.y));
}

// One tick of a still swoop ship at a point, fire chance 0: draws made.
struct BoxCase {
  int32_t x, y;
  int draws;
};

// The limit is strict on both axes: 999 draws and 1000 does not. The corner (-999, -999) draws
// although it is about 1413 units out, which tells a box from a circle.
const BoxCase swoopBox[] = {{999, 0, 1}, {1000, 0, 0}, {-999, -999, 1}, {0, -1000, 0}, {500, 1200, 0}};

TEST_F(SpiralHostiles, ASwoopShipDrawsItsFireNumberOnlyInsideThe1000Box) {
  for (const BoxCase& c : swoopBox) {
    SwoopShip swoop(world(), 1500, 0, 0);
    listObject(swoop);
    // The spiral step works its velocity out afresh from speed, so it is speed that must be zero
    // to hold the ship still. Both forms of the position are then set to agree, since the step
    // aims from x and y but moves exactX and exactY.
    swoop.speed = 0;
    swoop.exactX = c.x * 65536;
    swoop.exactY = c.y * 65536;
    swoop.x = c.x;
    swoop.y = c.y;
    // Taken after construction, so the draw that chose the ship's side is not counted.
    const uint32_t seed = world().randomSeed;
    swoop.tick();
    EXPECT_EQ(drawsSince(world(), seed), c.draws) << c.x << "," << c.y;
  }
}

struct StateCase {
  GameState state;
  bool swoopFires, orbiterFires;
};

const StateCase firingStates[] = {{GameState::Playing, true, true},
                                  {GameState::Title, true, false},
                                  {GameState::GameOver, false, false},
                                  {GameState::HighScores, false, false},
                                  {GameState::BetweenWaves, false, false}};

class FiringByState : public HostileTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(FiringByState, SwoopShipsFireInPlayingAndTitleOrbitersInPlayingOnly) {
  // A fire chance of 1000 makes the fire number certain to succeed, leaving the game state to
  // decide whether a missile appears.
  SwoopShip swoop(world(), 1500, 0, 1000);
  listObject(swoop);
  swoop.speed = 0;
  swoop.exactX = swoop.exactY = 100 * 65536;
  swoop.x = swoop.y = 100;
  Orbiter orbiter(world(), 1500, 0, 700, 1000);
  listObject(orbiter);
  // Forced, because an orbiter that is still spiralling in does not fire.
  orbiter.phase = Orbiter::circling;
  enterState(world(), GetParam().state);
  swoop.tick();
  EXPECT_EQ(objectsOf<Missile>(world()).size(), GetParam().swoopFires ? 1u : 0u);
  // The swoop ship's missile may already be listed, so the orbiter is judged by the increase.
  const size_t before = objectsOf<Missile>(world()).size();
  const uint32_t seed = world().randomSeed;
  orbiter.tick();
  const int missiles = GetParam().orbiterFires ? 1 : 0;
  EXPECT_EQ(static_cast<int>(objectsOf<Missile>(world()).size() - before), missiles);
  EXPECT_EQ(drawsSince(world(), seed), 1 + missiles) << "a circling orbiter draws in every state";
}

INSTANTIATE_TEST_SUITE_P(States, FiringByState, ::testing::ValuesIn(firingStates), [](const auto& paramInfo) {
  return "state" + std::to_string(static_cast<int>(paramInfo.param.state));
});

struct OrbitCase {
  int32_t y;  // the still orbiter's distance from the centre, orbit radius 899
  double turnBefore;
  // The comparison with the radius is strict: at 899 the orbiter keeps spiralling, at 898 it
  // circles. Its turn then becomes 1.57, about a quarter turn, with the opposite sign to the one
  // it had.
  int32_t phaseAfter;
  double turnAfter;
};

const OrbitCase orbitCases[] = {
    {899, 1.1, Orbiter::spirallingIn, 1.1},
    {898, 1.1, Orbiter::circling, -1.57},
    {898, -1.1, Orbiter::circling, 1.57},
    {0, -1.1, Orbiter::circling, 1.57},
};

TEST_F(SpiralHostiles, AnOrbiterTakesUpItsOrbitInsideTheRadiusAndReversesItsTurn) {
  for (const OrbitCase& c : orbitCases) {
    auto& orbiter = *makeObject<Orbiter>(world(), 1500, 0, 899, 1000);
    // With no speed the distance set below still holds when the tick compares it with the radius.
    orbiter.speed = 0;
    orbiter.exactX = 0;
    orbiter.exactY = c.y * 65536;
    orbiter.x = 0;
    orbiter.y = c.y;
    orbiter.turnAngle = c.turnBefore;
    orbiter.tick();
    EXPECT_EQ(orbiter.phase, c.phaseAfter) << c.y;
    EXPECT_DOUBLE_EQ(orbiter.turnAngle, c.turnAfter) << c.y;
    // With fire chance 1000 a missile is expected from the very tick that changes the phase, so
    // the phase has to change before the firing step.
    EXPECT_EQ(objectsOf<Missile>(world()).size(), c.phaseAfter == Orbiter::circling ? 1u : 0u)
        << "never fires while it spirals in";
    clearWorld(world());
  }
}

TEST_F(SpiralHostiles, AnOrbiterSpiralsInThenCirclesFiringWithoutReachingTheShield) {
  world().wave.speedLevel = 60;
  Orbiter orbiter(world(), 0, -1500, 700, 0);
  listObject(orbiter);
  int ticks = 0;
  while (orbiter.phase == Orbiter::spirallingIn && ticks < 1000) {
    orbiter.tick();
    ++ticks;
  }
  // Stops here if the orbit was not reached within 1000 ticks, since the distances measured below
  // mean something only while circling.
  ASSERT_EQ(orbiter.phase, Orbiter::circling);
  double nearest = 1e9, farthest = 0;
  for (int i = 0; i < 200; ++i) {
    orbiter.tick();
    const double d = std::hypot(orbiter.x, orbiter.y);
    nearest = std::min(nearest, d);
    farthest = std::max(farthest, d);
  }
  // The orbit radius is 700, so the steps may stray up to 100 units to either side of it.
  EXPECT_GT(nearest, 600.0);
  EXPECT_LT(farthest, 800.0);
}

}  // namespace
