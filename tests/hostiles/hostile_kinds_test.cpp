// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What every kind is built with: shape, radius, phase, sound, counting, strength, points, speed.
#include <cmath>
#include <string>

#include "tests/hostiles/hostile_fixture.h"
#include "tests/hostiles/make_hostile.h"

namespace {

// Holds the tables of what each kind is built with and checks them against freshly launched
// objects. The wave's toughness and speed levels are set before makeHostile, since strength,
// points and speed are settled at launch. One suite also flies every kind inward and has it struck
// in the collision pass. Objects that a test does not delete itself are left to the fixture's
// TearDown, which clears the world and checks that the live count is back to zero.
struct KindFacts {
  Kind kind;
  int32_t radius, phase, destroySound;
  bool counted;
};

// clang-format off
const KindFacts kindFacts[] = {
    // kind               radius phase sound counted
    {&diveShipKind,      20,    1,    901,  true},
    {&missileKind,       20,    1,    901,  false},
    {&straferKind,       20,    1,    901,  true},
    {&sniperKind,        20,    2,    901,  true},
    {&hopperKind,        20,    1,    901,  true},
    {&asteroidKind,      40,    1,    901,  true},
    {&spiralShipKind,    20,    1,    901,  true},
    {&swoopShipKind,     30,    1,    901,  true},
    {&orbiterKind,       40,    1,    901,  true},
    {&energyPackKind,    20,    1,    905,  true},
};
// clang-format on

class KindsAreBuilt : public HostileTest, public ::testing::WithParamInterface<KindFacts> {};

// Each object is built alone in the world, so it must head the hostile list and the count can only
// be 1, or 0 for the missile.
TEST_P(KindsAreBuilt, WithTheirRowsShapeRadiusPhaseSoundDrawnOnTheHostileListAndCountedOrNot) {
  const KindFacts& f = GetParam();
  GameObject* obj = makeHostile(world(), f.kind, 1500, 0);
  EXPECT_EQ(obj->segmentId, segmentOf(f.kind->shape));
  EXPECT_EQ(obj->radius, f.radius);
  EXPECT_EQ(obj->phase, f.phase);
  EXPECT_EQ(soundOf(obj->destroySound), f.destroySound);
  EXPECT_TRUE(obj->drawn);
  EXPECT_TRUE(obj->inHostileList);
  EXPECT_EQ(world().hostileList, obj);
  EXPECT_EQ(world().liveHostileCount, f.counted ? 1 : 0);
  // Deleting directly, without marking the object dead first, must still unlink it from both lists
  // and lower the count only if launching raised it.
  delete obj;
  EXPECT_EQ(world().liveHostileCount, 0);
  EXPECT_EQ(world().hostileList, nullptr);
  EXPECT_EQ(world().objectList, nullptr);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KindsAreBuilt, ::testing::ValuesIn(kindFacts),
                         [](const auto& paramInfo) { return nameOf(paramInfo.param.kind); });

class KindsInPlay : public HostileTest, public ::testing::WithParamInterface<Kind> {};

// Its ticks bring it in, drawn with its row's shape, and a strike in the collision pass kills it.
TEST_P(KindsInPlay, TickDrawnInTheirShapeAndDieWhenStruck) {
  const Kind kind = GetParam();
  GameObject* obj = makeHostile(world(), kind, 1500, 0);
  // The distance at launch is the yardstick: the loop stops at the first tick that brings the
  // object nearer to the centre, or after 30 ticks.
  const double launched = std::hypot(obj->x, obj->y);
  // The hopper waits up to 29 ticks before its first hop.
  for (int i = 0; i < 30 && std::hypot(obj->x, obj->y) >= launched; ++i) obj->tick();
  EXPECT_LT(std::hypot(obj->x, obj->y), launched) << "every kind comes in";
  EXPECT_FALSE(obj->dead);
  EXPECT_TRUE(obj->drawn);
  EXPECT_EQ(obj->segmentId, segmentOf(kind->shape));
  // Placed exactly on the hostile, so the two overlap whatever the hostile's radius is.
  auto* striker = makeObject<StrikingObject>(world(), obj->x, obj->y, 10);
  checkCollisions(world());
  EXPECT_TRUE(obj->dead);
  // The striker's collide never sets its own dead flag, so it is deleted by hand here.
  delete striker;
  deleteDeadObjects(world());
  EXPECT_EQ(world().hostileList, nullptr);
  EXPECT_EQ(world().liveHostileCount, 0);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KindsInPlay, ::testing::ValuesIn(allKinds),
                         [](const auto& paramInfo) { return nameOf(paramInfo.param); });

struct StrengthCase {
  Kind kind;
  int32_t toughness, strength, points;
};

// clang-format off
const StrengthCase strengthCases[] = {
    // toughnessLevel 1: the straight flyers' 0 is raised to 1 before the points are reckoned
    {&diveShipKind, 1, 1, 2},     {&missileKind, 1, 1, 1},      {&straferKind, 1, 1, 4},
    {&sniperKind, 1, 1, 2},       {&hopperKind, 1, 1, 6},       {&asteroidKind, 1, 11, 11},
    {&spiralShipKind, 1, 1, 2},   {&swoopShipKind, 1, 1, 5},    {&orbiterKind, 1, 10, 30},
    {&energyPackKind, 1, 1, 0},
    // toughnessLevel 0 (the title screen before any game): only the swoop ship keeps a 0
    {&diveShipKind, 0, 1, 2},     {&spiralShipKind, 0, 1, 2},   {&swoopShipKind, 0, 0, 0},
    {&orbiterKind, 0, 10, 30},    {&asteroidKind, 0, 10, 10},
    // toughnessLevel 255 (the orbiter waves)
    {&diveShipKind, 255, 127, 254}, {&missileKind, 255, 5, 5},     {&straferKind, 255, 85, 340},
    {&sniperKind, 255, 127, 254},   {&hopperKind, 255, 63, 378},   {&asteroidKind, 255, 265, 265},
    {&spiralShipKind, 255, 25, 50}, {&swoopShipKind, 255, 255, 1275}, {&orbiterKind, 255, 137, 411},
    {&energyPackKind, 255, 1, 0},
};
// clang-format on

class Strengths : public HostileTest, public ::testing::WithParamInterface<StrengthCase> {};

// Points are the strength times a factor of the kind, so a strafer at toughness 255 has 255 / 3 =
// 85 and 85 * 4 = 340 points. The orbiter's rows fit 10 + toughness / 2, giving 137 and 411
// points. The swoop ship takes the toughness itself, so at level 0 both its strength and its
// points are 0. The energy pack stays at strength 1 and is worth nothing.
TEST_P(Strengths, FollowToughnessLevelAndSetThePoints) {
  // Must be set before the launch; the fixture's own level of 5 would be used otherwise.
  world().wave.toughnessLevel = GetParam().toughness;
  GameObject* obj = makeHostile(world(), GetParam().kind, 1500, 0);
  EXPECT_EQ(obj->strength, GetParam().strength);
  EXPECT_EQ(obj->points, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(ByToughness, Strengths, ::testing::ValuesIn(strengthCases),
                         [](const auto& paramInfo) {
                           // Kinds appear once per toughness level, so the name needs both parts
                           // to be unique.
                           return nameOf(paramInfo.param.kind) + "_toughness" +
                                  std::to_string(paramInfo.param.toughness);
                         });

struct SpeedCase {
  Kind kind;
  int32_t speedLevel, speed;
};

// clang-format off
const SpeedCase speedCases[] = {
    {&diveShipKind, 15, 15},    {&diveShipKind, 100, 58},   {&diveShipKind, 103, 59},  {&diveShipKind, 104, 60},
    {&diveShipKind, 255, 60},   {&straferKind, 100, 58},    {&straferKind, 104, 60},   {&hopperKind, 100, 58},
    {&hopperKind, 104, 60},     {&spiralShipKind, 100, 67}, {&spiralShipKind, 104, 69},
    {&spiralShipKind, 105, 70}, {&swoopShipKind, 100, 67},  {&swoopShipKind, 105, 70},
    {&orbiterKind, 100, 30},    {&orbiterKind, 149, 39},    {&orbiterKind, 150, 40},
    {&asteroidKind, 100, 10},   {&missileKind, 100, 20},
};
// clang-format on

int32_t speedOf(GameObject* obj) {
  // The speed is a member of the separate classes, not of GameObject, so each class is tried in
  // turn.
  if (auto* o = dynamic_cast<DiveShip*>(obj)) return o->speed;
  if (auto* o = dynamic_cast<Strafer*>(obj)) return o->speed;
  if (auto* o = dynamic_cast<Hopper*>(obj)) return o->speed;
  if (auto* o = dynamic_cast<Missile*>(obj)) return o->speed;
  // One cast to the shared base serves the kinds built on SpiralHostile.
  if (auto* o = dynamic_cast<SpiralHostile*>(obj)) return o->speed;
  // No row expects -1, so a kind that matches none of the casts fails its test.
  return -1;
}

class Speeds : public HostileTest, public ::testing::WithParamInterface<SpeedCase> {};

// The rows on either side of a cap fix both the rounding and the limit. The dive ship's fit 8 +
// level / 2 up to 60: level 103 gives 59, 104 gives 60, and 255 stays at 60. The orbiter's fit 10
// + level / 5: level 149 gives 39 and 150 gives 40.
TEST_P(Speeds, FollowSpeedLevelUpToTheKindsCap) {
  world().wave.speedLevel = GetParam().speedLevel;
  EXPECT_EQ(speedOf(makeHostile(world(), GetParam().kind, 1500, 0)), GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(BySpeedLevel, Speeds, ::testing::ValuesIn(speedCases), [](const auto& paramInfo) {
  // The level is part of the name because a kind has several rows, and gtest refuses duplicate
  // names within a suite.
  return nameOf(paramInfo.param.kind) + "_level" + std::to_string(paramInfo.param.speedLevel);
});

}  // namespace
