// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Object lists, the world passes, the collision pass and the random generator.
#include "world/game_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_thread.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_window.h"
#include "world/kept_objects.h"

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): where the probes' ticks are logged.
std::vector<int>* tickLog = nullptr;

// A still object that logs its ticks and can spawn or die on cue.
class Probe : public GameObject {
 public:
  Probe(World& w, int probeId, int32_t startX, int32_t startY, int32_t hitRadius)
      : GameObject(w, 0, startX, startY, hitRadius, 1, 1), id(probeId) {}
  // Called while the object is still a Probe; from the base destructor a virtual call would no
  // longer reach Probe's overrides.
  ~Probe() override { retire(); }
  // The id is logged before anything else, so a parent comes before its child's first entry. The
  // spawn cue is cleared as it is used, giving one child for each cue, numbered 100 above its
  // parent.
  void tick() override {
    if (tickLog) tickLog->push_back(id);
    if (spawnOnTick) {
      spawnOnTick = false;
      auto* child = new Probe(world(), id + 100, x, y, 0);
      addToObjectList(child);
    }
    if (dieOnTick) dead = true;
    if (!drawn) draw();
  }
  // Toggles as exclusive-or drawing does: a second call erases. `draws` counts both kinds, so
  // tests can tell a redraw from an erase followed by a draw.
  void draw() override {
    ++draws;
    drawn = !drawn;
  }
  // Keeps the order of contacts and changes nothing on either side. The pointers are not owned and
  // go stale once the other object is deleted.
  void collide(GameObject* other) override { hits.push_back(other); }

  int id;
  int draws = 0;
  bool spawnOnTick = false;
  bool dieOnTick = false;
  std::vector<GameObject*> hits;
};

// Unlike the fixture of the same name in world_fixture.h, this one builds no shape library and
// sets no window size: a Probe's draw touches no pixels.
class WorldTest : public GameTest {
 protected:
  void SetUp() override {
    // The states stay out of it: the title screen's first tick would clear these probes away.
    testWorld.states = &states;
  }
  // tickLog points to a vector local to the test body, which is gone by now, so it must be reset
  // before another test's probe ticks.
  void TearDown() override {
    clearWorld(world());
    tickLog = nullptr;
  }
  World& testWorld = world();
  StateTable states{};
  // Destroyed before the game in the base class, so the surface still exists when the window takes
  // itself off it.
  RecordingWindow window{surface()};
};

// `group` chooses the link to follow: nextInGroup for the hostile and defense lists, nextObject
// for objectList. The cast is unchecked, so the list may hold nothing but probes.
std::vector<int> ids(GameObject* head, bool group) {
  std::vector<int> out;
  for (GameObject* o = head; o; o = group ? o->nextInGroup : o->nextObject)
    out.push_back(static_cast<Probe*>(o)->id);
  return out;
}

TEST_F(WorldTest, ListsInsertAtTheHeadAndUnlinkFromAnywhere) {
  auto* a = new Probe(world(), 1, 0, 0, 0);
  auto* b = new Probe(world(), 2, 0, 0, 0);
  auto* c = new Probe(world(), 3, 0, 0, 0);
  auto* d = new Probe(world(), 4, 0, 0, 0);
  // Joining the hostile or defense list also joins objectList, which is why that list shows all
  // four although only d is added to it directly.
  addToHostileList(a);
  addToDefenseList(b);
  addToHostileList(c);
  addToObjectList(d);
  EXPECT_EQ(ids(world().objectList, false), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(ids(world().hostileList, true), (std::vector<int>{3, 1}));
  EXPECT_EQ(ids(world().defenseList, true), (std::vector<int>{2}));
  EXPECT_TRUE(c->inHostileList && b->inDefenseList && !d->inHostileList && !d->inDefenseList);

  delete c;  // middle of objectList, head of hostileList
  EXPECT_EQ(ids(world().objectList, false), (std::vector<int>{4, 2, 1}));
  EXPECT_EQ(ids(world().hostileList, true), (std::vector<int>{1}));
  // This takes the object off objectList as well: a was the tail, behind b, and its prevObject
  // becomes null. The delete that follows must therefore cope with an object that is already
  // unlinked.
  removeFromHostileList(a);
  EXPECT_EQ(world().hostileList, nullptr);
  EXPECT_FALSE(a->inHostileList);
  EXPECT_EQ(a->nextObject, nullptr);
  EXPECT_EQ(a->prevObject, nullptr);
  delete a;
  EXPECT_EQ(ids(world().objectList, false), (std::vector<int>{4, 2}));
}

TEST_F(WorldTest, ConstructorRaisesStrengthToOne) {
  // Never put on a list, so it can live on the stack, unlike the probes, which the world deletes.
  struct Base : GameObject {
    Base(World& w, int32_t initialStrength) : GameObject(w, 7, 1, 2, 3, initialStrength, 4) {}
    void tick() override {}
    void draw() override {}
    void collide(GameObject*) override {}
  };
  for (int32_t given : {-5, 0, 1, 9}) EXPECT_EQ(Base(world(), given).strength, given < 1 ? 1 : given);
  Base b(world(), 3);
  EXPECT_EQ(soundOf(b.destroySound), 901);
  EXPECT_EQ(b.points, 0);
  EXPECT_FALSE(b.drawn || b.dead);
}

// dx and dy are the defense's offset from the hostile, which stands at (100, 200).
struct CollisionCase {
  int32_t hostileRadius, defenseRadius, dx, dy;
  bool collides;
};

class CollisionBoundary : public WorldTest, public ::testing::WithParamInterface<CollisionCase> {};

// The circles must overlap, not just touch. With radii 30 and 40 the reach is 70: an offset of
// (42, 56) is exactly 70 away and misses, while (42, 55) is about 69.2 away and hits. The contact
// is reported to the defense, with the hostile as its argument.
TEST_P(CollisionBoundary, OnlyOverlappingCirclesMeet) {
  const CollisionCase c = GetParam();
  auto* h = new Probe(world(), 1, 100, 200, c.hostileRadius);
  auto* d = new Probe(world(), 2, 100 + c.dx, 200 + c.dy, c.defenseRadius);
  addToHostileList(h);
  addToDefenseList(d);
  checkCollisions(world());
  EXPECT_EQ(d->hits.size(), c.collides ? 1u : 0u);
  if (c.collides) {
    EXPECT_EQ(d->hits[0], h);
  }
}

// gtest accepts only letters, digits and underscores here, so a case with a negative offset would
// need another spelling. An example is Radii30And40Apart42x56.
std::string collisionCaseName(const ::testing::TestParamInfo<CollisionCase>& testCase) {
  const CollisionCase& c = testCase.param;
  return "Radii" + std::to_string(c.hostileRadius) + "And" + std::to_string(c.defenseRadius) + "Apart" +
         std::to_string(c.dx) + "x" + std::to_string(c.dy);
}

INSTANTIATE_TEST_SUITE_P(Distances, CollisionBoundary,
                         ::testing::Values(CollisionCase{30, 40, 70, 0, false},   // exactly touching
                                           CollisionCase{30, 40, 69, 0, true},    // one unit closer
                                           CollisionCase{30, 40, 42, 56, false},  // 70 on a diagonal
                                           CollisionCase{30, 40, 42, 55, true},
                                           CollisionCase{0, 40, 0, 0, false},  // radius 0 never
                                           CollisionCase{30, 0, 0, 0, false}),
                         collisionCaseName);

// Both lists grow at the head, so h2, added last, is met first. The hits fix the order of hostiles
// for each defense, not which defense has its turn first.
TEST_F(WorldTest, CollisionPassOffersEachHostileToEveryDefenseNewestFirst) {
  auto* h1 = new Probe(world(), 1, 0, 0, 10);
  addToHostileList(h1);
  auto* h2 = new Probe(world(), 2, 0, 0, 10);
  addToHostileList(h2);
  auto* d1 = new Probe(world(), 3, 0, 0, 10);
  addToDefenseList(d1);
  auto* d2 = new Probe(world(), 4, 0, 0, 10);
  addToDefenseList(d2);
  checkCollisions(world());
  EXPECT_EQ(d1->hits, (std::vector<GameObject*>{h2, h1}));
  EXPECT_EQ(d2->hits, (std::vector<GameObject*>{h2, h1}));
}

TEST_F(WorldTest, ObjectsMadeDuringTheTickPassWaitForTheNextTick) {
  std::vector<int> log;
  tickLog = &log;
  auto* a = new Probe(world(), 1, 0, 0, 0);
  addToObjectList(a);
  a->spawnOnTick = true;
  tickAllObjects(world());
  EXPECT_EQ(log, (std::vector<int>{1}));
  log.clear();
  tickAllObjects(world());
  // The child was put at the head of objectList, behind the point the first pass had reached, so
  // it now ticks before its parent.
  EXPECT_EQ(log, (std::vector<int>{101, 1}));
}

TEST_F(WorldTest, AnObjectMarkedDeadInItsTickSurvivesTheNextStateFunction) {
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): seen by a state function.
  static Probe* probe;
  static std::vector<std::pair<bool, int32_t>> seen;  // (still listed, radius) at each state function
  // A static outlives the test, so a repeated run in the same process would otherwise start with
  // old entries.
  seen.clear();
  probe = new Probe(world(), 1, 0, 0, 25);
  addToHostileList(probe);
  probe->dieOnTick = true;
  states[static_cast<int>(GameState::Playing)] = [](World& w) {
    bool listed = false;
    // Only the address is compared. After the deletion `probe` dangles, so its radius is read only
    // if it was found on the list, and -1 is logged otherwise.
    for (GameObject* o = w.hostileList; o; o = o->nextInGroup) listed |= (o == probe);
    seen.emplace_back(listed, listed ? probe->radius : -1);
  };
  enterState(world(), GameState::Playing);
  runGameTick(world());  // the probe marks itself dead in this tick's tick pass
  runGameTick(world());  // still there for the state function, deleted right after
  runGameTick(world());
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(true, 25));
  EXPECT_EQ(seen[1], std::make_pair(true, 25));
  EXPECT_FALSE(seen[2].first);
  EXPECT_EQ(world().objectList, nullptr);
}

TEST_F(WorldTest, AStateWithoutAFunctionStillTicksAndDeletes) {
  std::vector<int> log;
  tickLog = &log;
  auto* a = new Probe(world(), 1, 0, 0, 0);
  auto* b = new Probe(world(), 2, 0, 0, 0);
  addToObjectList(a);
  addToObjectList(b);
  // Dead before the tick starts, so it is deleted ahead of the tick pass and its id never reaches
  // the log.
  a->dead = true;
  world().gameState = static_cast<GameState>(4);
  runGameTick(world());
  EXPECT_EQ(log, (std::vector<int>{2}));
  EXPECT_EQ(ids(world().objectList, false), (std::vector<int>{2}));
}

TEST_F(WorldTest, ARepaintRedrawsEveryObjectOnceInTheSameTick) {
  auto* a = new Probe(world(), 1, 0, 0, 0);
  auto* b = new Probe(world(), 2, 0, 0, 0);
  addToObjectList(a);
  addToObjectList(b);
  runGameTick(world());
  // The first tick drew both probes; counting starts afresh from the drawn state.
  a->draws = b->draws = 0;
  runGameTick(world());
  EXPECT_EQ(a->draws + b->draws, 0);  // still objects stay drawn
  world().repaintPending = true;
  runGameTick(world());
  EXPECT_FALSE(world().repaintPending);
  // One draw, not two: the repaint forgets that the object was drawn instead of erasing it through
  // draw, and the tick pass then draws it again.
  EXPECT_EQ(a->draws, 1);
  EXPECT_EQ(b->draws, 1);
  EXPECT_TRUE(a->drawn && b->drawn);
}

TEST_F(WorldTest, ClearWorldDeletesEverythingAndNullsKeptPointers) {
  world().repaintPending = false;
  clearWorld(world());
  EXPECT_TRUE(world().repaintPending);  // an empty world: only the flag changes

  auto* text = new Probe(world(), 1, 0, 0, 0);
  addToObjectList(text);
  world().kept.pausedText = text;
  world().kept.clickPromptText = text;
  addToHostileList(new Probe(world(), 2, 0, 0, 5));
  addToDefenseList(new Probe(world(), 3, 0, 0, 5));
  // Lowered again, so that the flag seen at the end comes from the second clearWorld.
  world().repaintPending = false;
  clearWorld(world());
  EXPECT_EQ(world().objectList, nullptr);
  EXPECT_EQ(world().hostileList, nullptr);
  EXPECT_EQ(world().defenseList, nullptr);
  EXPECT_EQ(world().kept.pausedText, nullptr);
  EXPECT_EQ(world().kept.clickPromptText, nullptr);
  EXPECT_TRUE(world().repaintPending);
}

using GameRandom = GameTest;

// The seed is the generator's whole state: setting it replays the same sequence. The pinned values
// make any change to the arithmetic show up.
TEST_F(GameRandom, IsPinnedAndDependsOnlyOnTheSeed) {
  world().randomSeed = 0;
  const uint32_t all = 0xFFFFFFFFu;
  std::vector<uint32_t> raw;
  for (int i = 0; i < 4; ++i) {
    gameRandom(world(), all);
    // Records the seed after each step, not the returned number, so the state itself is pinned.
    raw.push_back(world().randomSeed);
  }
  EXPECT_EQ(raw, (std::vector<uint32_t>{0xC035110B, 0x57BD5F0A, 0x99CD63B6, 0x1B2885C6}));

  world().randomSeed = 12345;
  std::vector<uint32_t> draws;
  draws.reserve(6);
  for (int i = 0; i < 6; ++i) draws.push_back(gameRandom(world(), 1000));
  EXPECT_EQ(draws, (std::vector<uint32_t>{419, 638, 328, 854, 746, 71}));

  for (uint32_t seed : {0u, 7u, 0xDEADBEEFu}) {
    world().randomSeed = seed;
    // Results stay below the limit, so a limit of 1 leaves only 0, whatever the seed.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(gameRandom(world(), 1), 0u);
  }
}

}  // namespace
