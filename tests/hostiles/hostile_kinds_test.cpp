// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What every kind is built with: shape, radius, phase, sound, counting, strength, points, speed.
#include <string>

#include "tests/hostiles/hostile_fixture.h"
#include "tests/hostiles/make_hostile.h"

namespace {

// Three parameterised suites build one hostile per test through makeHostile and read its fields
// straight afterwards. The fixture supplies a new World in Playing with fixed wave numbers, so a
// test changes only the level it varies. That change has to come before makeHostile, because
// strength, points and speed are read right after building and must reflect it. Objects still
// listed at the end are removed by TearDown, which also checks that the live count is back at
// zero.
struct KindFacts {
  Kind kind;
  int32_t segmentId, radius, phase, destroySound;
  bool counted;
};

// clang-format off
const KindFacts kindFacts[] = {
    // kind               segment radius phase sound counted
    {Kind::DiveShip,      3,      20,    1,    901,  true},
    {Kind::Missile,       11,     20,    1,    901,  false},
    {Kind::Strafer,       14,     20,    1,    901,  true},
    {Kind::Sniper,        7,      20,    2,    901,  true},
    {Kind::Hopper,        19,     20,    1,    901,  true},
    {Kind::Asteroid,      10,     40,    1,    901,  true},
    {Kind::SpiralShip,    8,      20,    1,    901,  true},
    {Kind::SwoopShip,     15,     30,    1,    901,  true},
    {Kind::Orbiter,       9,      40,    1,    901,  true},
    {Kind::EnergyPack,    20,     20,    1,    905,  true},
};
// clang-format on

class KindsAreBuilt : public HostileTest, public ::testing::WithParamInterface<KindFacts> {};

// The world starts empty, so the new object has to be the head of hostileList and the count can
// only be 1 or 0. The missile's count must be 0 both before and after the delete: a destructor
// that lowered the count for uncounted kinds too would fail the second check.
TEST_P(KindsAreBuilt, WithTheirShapeRadiusPhaseSoundDrawnOnTheHostileListAndCountedOrNot) {
  const KindFacts& f = GetParam();
  GameObject* obj = makeHostile(f.kind, 1500, 0);
  EXPECT_EQ(obj->segmentId, f.segmentId);
  EXPECT_EQ(obj->radius, f.radius);
  EXPECT_EQ(obj->phase, f.phase);
  EXPECT_EQ(soundOf(obj->destroySound), f.destroySound);
  EXPECT_TRUE(obj->drawn);
  EXPECT_TRUE(obj->inHostileList);
  EXPECT_EQ(world().hostileList, obj);
  EXPECT_EQ(world().liveHostileCount, f.counted ? 1 : 0);
  // Deleting by hand works because the destructor takes the object off its lists; the null checks
  // below prove it, and clearWorld in TearDown then has nothing left to delete twice.
  delete obj;
  EXPECT_EQ(world().liveHostileCount, 0);
  EXPECT_EQ(world().hostileList, nullptr);
  EXPECT_EQ(world().objectList, nullptr);
}

// googletest needs test names that are unique within the suite, so with the kind alone as the name
// there can be only one row per kind here.
INSTANTIATE_TEST_SUITE_P(AllKinds, KindsAreBuilt, ::testing::ValuesIn(kindFacts),
                         [](const auto& paramInfo) { return nameOf(paramInfo.param.kind); });

// In these rows the points are the strength times a factor that belongs to the kind. A Strafer's
// is 4, so 85 gives 340; an Orbiter's is 3, so 137 gives 411; an EnergyPack's is 0.
struct StrengthCase {
  Kind kind;
  int32_t toughness, strength, points;
};

// clang-format off
const StrengthCase strengthCases[] = {
    // toughnessLevel 1: the straight flyers' 0 is raised to 1 before the points are reckoned
    {Kind::DiveShip, 1, 1, 2},     {Kind::Missile, 1, 1, 1},      {Kind::Strafer, 1, 1, 4},
    {Kind::Sniper, 1, 1, 2},       {Kind::Hopper, 1, 1, 6},       {Kind::Asteroid, 1, 11, 11},
    {Kind::SpiralShip, 1, 1, 2},   {Kind::SwoopShip, 1, 1, 5},    {Kind::Orbiter, 1, 10, 30},
    {Kind::EnergyPack, 1, 1, 0},
    // toughnessLevel 0 (the title screen before any game): only the swoop ship keeps a 0
    {Kind::DiveShip, 0, 1, 2},     {Kind::SpiralShip, 0, 1, 2},   {Kind::SwoopShip, 0, 0, 0},
    {Kind::Orbiter, 0, 10, 30},    {Kind::Asteroid, 0, 10, 10},
    // toughnessLevel 255 (the orbiter waves)
    {Kind::DiveShip, 255, 127, 254}, {Kind::Missile, 255, 5, 5},     {Kind::Strafer, 255, 85, 340},
    {Kind::Sniper, 255, 127, 254},   {Kind::Hopper, 255, 63, 378},   {Kind::Asteroid, 255, 265, 265},
    {Kind::SpiralShip, 255, 25, 50}, {Kind::SwoopShip, 255, 255, 1275}, {Kind::Orbiter, 255, 137, 411},
    {Kind::EnergyPack, 255, 1, 0},
};
// clang-format on

class Strengths : public HostileTest, public ::testing::WithParamInterface<StrengthCase> {};

// The rows also pin down integer division. The Orbiter's fit 10 + level / 2: level 1 gives 10 + 0
// = 10 and level 255 gives 10 + 127 = 137.
TEST_P(Strengths, FollowToughnessLevelAndSetThePoints) {
  world().wave.toughnessLevel = GetParam().toughness;
  GameObject* obj = makeHostile(GetParam().kind, 1500, 0);
  EXPECT_EQ(obj->strength, GetParam().strength);
  EXPECT_EQ(obj->points, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(ByToughness, Strengths, ::testing::ValuesIn(strengthCases),
                         [](const auto& paramInfo) {
                           // A kind has several rows, so the level joins the name to keep it
                           // unique, as in Orbiter_toughness255.
                           return nameOf(paramInfo.param.kind) + "_toughness" +
                                  std::to_string(paramInfo.param.toughness);
                         });

// Rows sit on both sides of a rounding step or of the top speed. The DiveShip's fit level / 2 + 8,
// held at 60: level 103 gives 51 + 8 = 59, level 104 gives 60, and level 255 still gives 60.
struct SpeedCase {
  Kind kind;
  int32_t speedLevel, speed;
};

// clang-format off
const SpeedCase speedCases[] = {
    {Kind::DiveShip, 15, 15},    {Kind::DiveShip, 100, 58},   {Kind::DiveShip, 103, 59},  {Kind::DiveShip, 104, 60},
    {Kind::DiveShip, 255, 60},   {Kind::Strafer, 100, 58},    {Kind::Strafer, 104, 60},   {Kind::Hopper, 100, 58},
    {Kind::Hopper, 104, 60},     {Kind::SpiralShip, 100, 67}, {Kind::SpiralShip, 104, 69},
    {Kind::SpiralShip, 105, 70}, {Kind::SwoopShip, 100, 67},  {Kind::SwoopShip, 105, 70},
    {Kind::Orbiter, 100, 30},    {Kind::Orbiter, 149, 39},    {Kind::Orbiter, 150, 40},
    {Kind::Asteroid, 100, 10},   {Kind::Missile, 100, 20},
};
// clang-format on

int32_t speedOf(GameObject* obj) {
  if (auto* o = dynamic_cast<DiveShip*>(obj)) return o->speed;
  if (auto* o = dynamic_cast<Strafer*>(obj)) return o->speed;
  if (auto* o = dynamic_cast<Hopper*>(obj)) return o->speed;
  if (auto* o = dynamic_cast<Missile*>(obj)) return o->speed;
  // Asteroid, SpiralShip, SwoopShip and Orbiter are all read through this shared base. A Sniper is
  // not tried and gives -1; its speed is held in 16.16, so it could not be compared with these
  // whole numbers.
  if (auto* o = dynamic_cast<SpiralHostile*>(obj)) return o->speed;
  return -1;
}

class Speeds : public HostileTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(Speeds, FollowSpeedLevelUpToTheKindsCap) {
  world().wave.speedLevel = GetParam().speedLevel;
  EXPECT_EQ(speedOf(makeHostile(GetParam().kind, 1500, 0)), GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(BySpeedLevel, Speeds, ::testing::ValuesIn(speedCases), [](const auto& paramInfo) {
  return nameOf(paramInfo.param.kind) + "_level" + std::to_string(paramInfo.param.speedLevel);
});

}  // namespace
