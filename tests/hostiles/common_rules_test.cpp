// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Rules every kind shares: destruction by any partner (null included), leaving the field, counting.
#include <string>

#include "hostiles/course.h"
#include "tests/hostiles/hostile_fixture.h"
#include "tests/hostiles/make_hostile.h"
#include "world/spark_burst.h"
#include "world/text_objects.h"

namespace {

// Destroys, flies out or clears away hostiles and checks what remains in the world: lists, live
// count, score and bursts. An object's end has two steps: it is first marked dead while still
// listed, then deleteDeadObjects erases it and lowers the count. The two parameterised suites run
// the same checks once for each kind in their lists. Each test starts from the fixture's seeded
// world.
class DestroyedByNull : public HostileTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(DestroyedByNull, MarksItselfDeadLeavesItsBurstAndIsErasedAndUncountedWhenDeleted) {
  const Kind kind = GetParam();
  GameObject* obj = makeHostile(world(), kind, 700, -300);
  // With a null partner there is nobody to credit, so the kind's points must not reach the score.
  obj->collide(nullptr);
  EXPECT_TRUE(obj->dead);
  EXPECT_TRUE(obj->drawn) << "it stays drawn until the deletion step";
  // The dead object still heads the hostile list, which also keeps obj valid for the position
  // checks below until deleteDeadObjects runs.
  EXPECT_EQ(world().hostileList, obj);
  EXPECT_EQ(world().score, 0u);
  EXPECT_FALSE(world().scoreChanged);
  const auto small = objectsOf<SmallSparkBurst>(world());
  const auto medium = objectsOf<MediumSparkBurst>(world());
  // The asteroid alone leaves a medium burst; the others leave one small burst, at the spot where
  // the object died.
  if (kind == &asteroidKind) {
    ASSERT_EQ(medium.size(), 1u);
    EXPECT_TRUE(small.empty());
    EXPECT_EQ((Point{medium[0]->x, medium[0]->y}), (Point{obj->x, obj->y}));
  } else {
    ASSERT_EQ(small.size(), 1u);
    EXPECT_TRUE(medium.empty());
    EXPECT_EQ((Point{small[0]->x, small[0]->y}), (Point{obj->x, obj->y}));
  }
  // The energy pack also leaves one sparkling text, its digit.
  EXPECT_EQ(objectsOf<SparkleText>(world()).size(), kind == &energyPackKind ? 1u : 0u);
  deleteDeadObjects(world());
  EXPECT_EQ(world().hostileList, nullptr);
  EXPECT_EQ(world().liveHostileCount, 0);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, DestroyedByNull, ::testing::ValuesIn(allKinds),
                         [](const auto& paramInfo) { return nameOf(paramInfo.param); });

// Kinds that leave the field by themselves when nothing stops them (no planet, no firing).
const Kind leavingKinds[] = {&diveShipKind, &missileKind, &straferKind, &swoopShipKind, &energyPackKind};

class LeavingTheField : public HostileTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(LeavingTheField, EndsErasedBeyond1600WithoutBurstOrPoints) {
  enterState(world(), GameState::GameOver);
  world().wave.speedLevel = 60;
  world().waveNumber = 30;
  GameObject* obj = makeHostile(world(), GetParam(), 1100, 1100);
  int ticks = 0;
  // The tick limit turns a kind that never leaves into a failed assertion instead of an endless
  // loop.
  while (!obj->dead && ticks < 3000) {
    obj->tick();
    ++ticks;
  }
  ASSERT_TRUE(obj->dead);
  EXPECT_TRUE(outsideField(obj->x, obj->y));
  // Unlike an object that is destroyed, one that leaves is already erased when it is marked dead,
  // before the deletion step.
  EXPECT_FALSE(obj->drawn);
  EXPECT_EQ(world().objectList, obj) << "nothing else was made";
  deleteDeadObjects(world());
  EXPECT_EQ(world().objectList, nullptr);
  EXPECT_EQ(world().liveHostileCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LeavingTheField, ::testing::ValuesIn(leavingKinds),
                         [](const auto& paramInfo) { return nameOf(paramInfo.param); });

TEST_F(HostileTest, TheCountFollowsEveryLaunchedObjectThroughClearWorldButNotMissiles) {
  for (Kind kind : allKinds) makeHostile(world(), kind, 1500, 0);
  // The missile is on the hostile list but not in the count, hence one less than the number of
  // kinds.
  EXPECT_EQ(world().liveHostileCount, hostileKindCount - 1);
  EXPECT_EQ(hostileListLength(), hostileKindCount);
  clearWorld(world());
  // Zero also shows that deleting the missile does not lower the count; if it did, the result
  // would be -1.
  EXPECT_EQ(world().liveHostileCount, 0);
}

}  // namespace
