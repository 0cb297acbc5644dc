// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Whole waves played headless from Playing to their end, with and without a player.
#include <cmath>
#include <limits>
#include <string>

#include "hostiles/missile.h"
#include "hostiles/wave_generator.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "screens/playing.h"
#include "tests/hostiles/hostile_fixture.h"
#include "world/blast.h"
#include "world/kept_objects.h"
#include "world/planet.h"
#include "world/shield.h"
#include "world/starfield.h"

namespace {

struct WaveRun {
  int wave;
  bool player;
};

struct Outcome {
  int ticks = 0;
  // Sum of the net rises of liveHostileCount from tick to tick. Two launches and one loss within
  // the same tick count as 1, so this is a lower bound, enough to show that the wave launched
  // something.
  int launched = 0;
  int blastsFired = 0;
  // Ticks in which the score changed, not points: two kills in one tick count once.
  int scoringTicks = 0;
  int32_t shieldLeft = 0;
  bool planetLost = false;
};

class WavePlay : public HostileTest, public ::testing::WithParamInterface<WaveRun> {
 protected:
  void SetUp() override {
    HostileTest::SetUp();
    // Only the wave's own state runs: the screens around it are not under test here.
    testWorld.states = &states;
    states[static_cast<int>(GameState::Playing)] = playingTick;
    Surface& field = surface();
    field.resize(900, 902);
    field.setViewMatrix(viewTransformFor(9));
    field.fillBlack();
    // Built without taking draws from the wave's seed, which decides the run.
    const uint32_t seed = world().randomSeed;
    buildShapeLibrary(field, randomOf(world()));
    world().randomSeed = seed;
    world().repaintPending = false;
  }

  // Counted objects on hostileList: every launched kind but the missile.
  int countedOnHostileList() {
    // The missile is on the list but is not part of liveHostileCount, so it is skipped here;
    // play() compares the two numbers after every tick.
    int n = 0;
    for (GameObject* h = world().hostileList; h; h = h->nextInGroup)
      if (!dynamic_cast<Missile*>(h)) ++n;
    return n;
  }

  // The hostile nearest the planet, or null.
  GameObject* nearestHostile() {
    // Distance is measured from (0, 0), where play() puts the planet. Missiles are targets too,
    // but dead objects and anything 1000 units or more away are passed over. Of two at the same
    // distance the earlier one on the list wins.
    GameObject* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    for (GameObject* h = world().hostileList; h; h = h->nextInGroup) {
      const double d = std::hypot(h->x, h->y);
      if (!h->dead && d < bestDistance && d < 1000) {
        best = h;
        bestDistance = d;
      }
    }
    return best;
  }

  Outcome play(const WaveRun& run) {
    Outcome out;
    makeObject<Starfield>(world());
    makeObject<Planet>(world(), 0, 0);
    auto* shield = makeObject<Shield>(world(), 0, 0, 100);
    world().kept.shieldObject = shield;
    // loadWaveParameters() is given only the world, so the wave number has to be in it first.
    world().waveNumber = run.wave;
    loadWaveParameters(world());
    enterState(world(), GameState::Playing);
    // The cap keeps a wave that never ends from hanging the run. Reaching it is no failure here,
    // but the test then finds the state still Playing, not WaveEnded.
    while (out.ticks < 20000) {
      if (world().gameState == GameState::GameOver) {
        // The game-over screen's sweep: the newest hostile is destroyed with no partner, one a tick.
        if (!world().hostileList) break;
        world().hostileList->collide(nullptr);
      } else if (world().gameState != GameState::Playing) {
        break;
      }
      // At most one blast a tick and four alive at once. It is made before the tick runs, at the
      // spot where the target stands now.
      if (run.player && world().gameState == GameState::Playing && world().liveBlasts < 4) {
        if (GameObject* target = nearestHostile()) {
          makeObject<Blast>(world(), target->x, target->y);
          ++out.blastsFired;
        }
      }
      // These values are taken before the tick because the wave's end is judged from what the tick
      // started with, and runGameTick() changes all of them.
      const bool emptyBefore = world().hostileList == nullptr;
      const int32_t tickBefore = world().stateTick;
      const int16_t liveBefore = world().liveHostileCount;
      const uint32_t scoreBefore = world().score;
      const bool playing = world().gameState == GameState::Playing;
      runGameTick(world());
      ++out.ticks;
      if (world().liveHostileCount > liveBefore) out.launched += world().liveHostileCount - liveBefore;
      if (world().score != scoreBefore) ++out.scoringTicks;
      if (playing) {
        // With a duration of 600, a tick that starts at stateTick 599 with an empty list must end
        // the wave; one that starts at 598, or with a hostile left, must not. The comparison below
        // fails on an end that is too early as well as on one that is too late.
        const bool mustEnd = emptyBefore && tickBefore >= world().wave.waveDurationTicks - 1;
        if (world().gameState != GameState::GameOver) {
          EXPECT_EQ(world().gameState == GameState::WaveEnded, mustEnd) << "tick " << out.ticks;
        }
        EXPECT_LE(world().liveHostileCount, world().wave.maxHostiles);
      }
      EXPECT_EQ(world().liveHostileCount, countedOnHostileList()) << "tick " << out.ticks;
      // One broken rule would otherwise repeat its message for up to 20000 ticks.
      if (::testing::Test::HasFailure()) break;
    }
    // -1 stands for a shield that is gone, which also passes the test's check for less than 100.
    out.shieldLeft = world().kept.shieldObject ? world().kept.shieldObject->strength : -1;
    out.planetLost = objectsOf<Planet>(world()).empty();
    return out;
  }

  // Every image on the surface belongs to an object that is alive and drawn: erasing those
  // leaves it black, and drawing them again restores it.
  void expectOnlyLiveObjectsOnTheSurface() {
    // A copy, since the draws below change the back buffer itself.
    const std::vector<uint32_t> before(surface().backBuffer());
    std::vector<GameObject*> drawnObjects;
    for (GameObject* obj = world().objectList; obj; obj = obj->nextObject) {
      EXPECT_FALSE(obj->drawn && obj->dead) << "a dead object is still drawn";
      if (obj->drawn) {
        // The same draw() erases an image that is there and puts it back when called again, so the
        // second pass goes by the recorded list and not by the drawn flags.
        obj->draw();
        drawnObjects.push_back(obj);
      }
    }
    size_t lit = 0;
    for (uint32_t p : surface().backBuffer()) lit += p != 0;
    EXPECT_EQ(lit, 0u) << "pixels left by objects that are gone";
    for (GameObject* obj : drawnObjects) obj->draw();
    // With nothing drawn, the checks above would hold without proving anything.
    EXPECT_FALSE(drawnObjects.empty());
    EXPECT_EQ(surface().backBuffer(), before);
  }

 private:
  StateTable states{};
};

TEST_P(WavePlay, EndsOnlyWhenTimeIsUpAndTheFieldIsEmptyLeavingNoStrayImage) {
  const WaveRun run = GetParam();
  const Outcome out = play(run);
  ASSERT_FALSE(::testing::Test::HasFailure());
  EXPECT_EQ(world().hostileList, nullptr);
  EXPECT_EQ(world().liveHostileCount, 0);
  EXPECT_GT(out.launched, 0);
  // A lost planet ends the run through GameOver at whatever tick it happens, so the end state and
  // the minimum length hold only for a planet that was kept.
  if (!out.planetLost) {
    EXPECT_EQ(world().gameState, GameState::WaveEnded);
    EXPECT_GE(out.ticks, world().wave.waveDurationTicks);
  }
  if (run.player) {
    EXPECT_GT(out.scoringTicks, 0);
  } else {
    EXPECT_LT(out.shieldLeft, 100) << "hostiles wear the shield down";
    EXPECT_EQ(world().score, 0u);
  }
  EXPECT_TRUE(window.errors().empty());
  expectOnlyLiveObjectsOnTheSurface();
  // Deleting everything leaves a black field: nothing was left behind by a deleted object.
  clearWorld(world());
  size_t lit = 0;
  for (uint32_t p : surface().backBuffer()) lit += p != 0;
  EXPECT_EQ(lit, 0u);
  std::printf("wave %d %s: %d ticks, %d launched, %d blasts, %d scoring ticks, shield %d, planet %s\n",
              run.wave, run.player ? "with player" : "unplayed", out.ticks, out.launched, out.blastsFired,
              out.scoringTicks, out.shieldLeft, out.planetLost ? "lost" : "kept");
}

INSTANTIATE_TEST_SUITE_P(Waves, WavePlay,
                         ::testing::Values(WaveRun{1, true}, WaveRun{1, false}, WaveRun{44, true},
                                           WaveRun{44, false}),
                         [](const auto& paramInfo) {
                           // WaveRun{44, false} becomes "wave44_noPlayer". GoogleTest accepts only
                           // letters, digits and underscores here, and each name must be unique.
                           return "wave" + std::to_string(paramInfo.param.wave) +
                                  (paramInfo.param.player ? "_player" : "_noPlayer");
                         });

}  // namespace
