// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The world as the owner of the game's state: its lists own what makeObject makes, a world made
// current for a while leaves the one before untouched, and the tick runs the current world's
// state table.
#include "world/world.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/game_thread.h"
#include "render/surface.h"
#include "tests/support/recording_window.h"
#include "world/game_object.h"

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): counted by the objects' destructors.
int deleted = 0;

// A still object of a chosen group that counts its deletions.
template <ObjectGroup Group>
class Counted final : public GameObject {
 public:
  static constexpr ObjectGroup listGroup = Group;
  explicit Counted(World& w) : GameObject(w, 0, 0, 0, 10, 1, 1) {}
  ~Counted() override {
    retire();
    ++deleted;
  }
  void tick() override {}
  void draw() override { drawn = !drawn; }
  void collide(GameObject*) override {}
};

using Plain = Counted<ObjectGroup::None>;
using Hostile = Counted<ObjectGroup::Hostile>;
using Defender = Counted<ObjectGroup::Defense>;

bool onList(GameObject* head, GameObject* obj, bool group) {
  for (GameObject* o = head; o; o = group ? o->nextInGroup : o->nextObject)
    if (o == obj) return true;
  return false;
}

class WorldOwnership : public ::testing::Test {
 protected:
  void SetUp() override { deleted = 0; }
};

TEST_F(WorldOwnership, MakeObjectPutsEachKindOnTheObjectListAndItsOwnGroup) {
  Surface surface;
  World w{surface};
  GameObject* const plain = makeObject<Plain>(w);
  GameObject* const hostile = makeObject<Hostile>(w);
  GameObject* const defender = makeObject<Defender>(w);
  // Newest first on the object list.
  EXPECT_EQ(w.objectList, defender);
  EXPECT_EQ(defender->nextObject, hostile);
  EXPECT_EQ(hostile->nextObject, plain);
  EXPECT_TRUE(onList(w.hostileList, hostile, true));
  EXPECT_FALSE(onList(w.hostileList, plain, true) || onList(w.hostileList, defender, true));
  EXPECT_TRUE(onList(w.defenseList, defender, true));
  EXPECT_FALSE(onList(w.defenseList, plain, true) || onList(w.defenseList, hostile, true));
  EXPECT_TRUE(hostile->inHostileList);
  EXPECT_TRUE(defender->inDefenseList);
}

TEST_F(WorldOwnership, AWorldDeletesItsObjectsAndLeavesAnotherWorldAsItWas) {
  Surface surface;
  World outer{surface};
  GameObject* const kept = makeObject<Hostile>(outer);
  {
    auto inner = std::make_unique<World>(surface);
    {
      GameObject* const made = makeObject<Plain>(*inner);
      EXPECT_EQ(&made->world(), inner.get());
      makeObject<Hostile>(*inner);
      makeObject<Defender>(*inner);
      EXPECT_EQ(outer.objectList, kept) << "objects go to the world they are made in only";
    }
    EXPECT_EQ(&kept->world(), &outer);
    EXPECT_EQ(deleted, 0);
    inner.reset();  // it deletes what it owns, from its own lists
    EXPECT_EQ(deleted, 3);
  }
  EXPECT_EQ(outer.objectList, kept);
  EXPECT_EQ(kept->nextObject, nullptr);
  EXPECT_EQ(outer.hostileList, kept);
  EXPECT_EQ(kept->nextInGroup, nullptr);
}

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): a state function is a plain function
// pointer: what it saw reaches the test only through here.
World* ranIn = nullptr;
int ranCount = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

TEST_F(WorldOwnership, TheTickRunsTheStateThroughTheWorldsOwnTable) {
  Surface surface;
  World w{surface};
  StateTable states{};
  states[static_cast<int>(GameState::Playing)] = [](World& in) {
    ranIn = &in;
    ++ranCount;
  };
  w.states = &states;
  w.repaintPending = false;
  ranCount = 0;
  enterState(w, GameState::Playing);
  runGameTick(w);
  EXPECT_EQ(ranCount, 1);
  EXPECT_EQ(ranIn, &w);
  enterState(w, GameState::Title);  // the table has nothing for it
  runGameTick(w);
  EXPECT_EQ(ranCount, 1);
}

}  // namespace
