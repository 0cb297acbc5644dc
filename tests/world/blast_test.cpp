// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Blasts: their growth, their strikes, the score they bring, and when a click fires one.
#include "world/blast.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

#include "tests/support/world_fixture.h"
#include "tests/world/test_hostile.h"
#include "world/kept_objects.h"

namespace {

// What the collision pass of the wave in play needs from its state: the pass itself.
void collisionPassOnly(World& w) { checkCollisions(w); }

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): a state function is a plain function
// pointer: what it watches and sees reaches the test only through here.
Blast* watchedBlast = nullptr;
std::vector<int32_t> seenRadius;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

class BlastTest : public WorldTest {
 protected:
  // The base set-up connects the world to `states` and clears the recorded requests, so what a
  // test reads is its own. Only Playing gets a function; the other states run none.
  void SetUp() override {
    WorldTest::SetUp();
    states[static_cast<int>(GameState::Playing)] = collisionPassOnly;
    enterState(world(), GameState::Playing);
  }

  // The world owns the blast. Its ninth tick or clearWorld deletes it, and the pointer must not be
  // used after that.
  Blast* blastAt(int32_t x, int32_t y) { return makeObject<Blast>(world(), x, y); }

  int soundsPosted() const {
    int n = 0;
    for (const auto& p : window.calls()) n += p.request == RecordingWindow::PlaySound;
    return n;
  }
};

TEST_F(BlastTest, GrowsForEightTicksAndHoldsItsPlaceForNine) {
  Blast* blast = blastAt(100, 100);
  EXPECT_EQ(world().liveBlasts, 1);
  EXPECT_EQ(blast->radius, 0);
  EXPECT_EQ(blast->matrix.m11, 0x2000);  // drawn at once at 1/8
  EXPECT_EQ(world().defenseList, blast);

  // The radius each tick's collision pass sees (the blast is still there in the ninth).
  watchedBlast = blast;
  seenRadius.clear();
  // Takes the place of the collision pass. The state function runs before the objects tick, so
  // each entry is the radius left by the tick before: tick 1 logs 0, tick 2 logs the 10 set in
  // tick 1.
  states[static_cast<int>(GameState::Playing)] = [](World&) { seenRadius.push_back(watchedBlast->radius); };
  // In eighths of full size, with 0 for not drawn: tick 1 expects 2 * 0x2000 = 0x4000. The radius
  // keeps step, 40 * 2 / 8 = 10.
  const int32_t drawnScale[] = {2, 3, 4, 5, 6, 7, 8, 0, 0};
  for (int tick = 1; tick <= 9; ++tick) {
    runGameTick(world());
    // The ninth tick deletes the blast, so it may be read only before that.
    if (tick < 9) {
      EXPECT_EQ(world().liveBlasts, 1) << "tick " << tick;
      EXPECT_EQ(blast->drawn, drawnScale[tick - 1] != 0) << "tick " << tick;
      if (blast->drawn) {
        EXPECT_EQ(blast->matrix.m11, drawnScale[tick - 1] * 0x2000) << "tick " << tick;
      }
      EXPECT_EQ(blast->dead, tick == 8) << "tick " << tick;
    }
  }
  // 40 appears twice because the blast, marked dead in tick 8, is still listed when the ninth
  // tick's state function runs.
  EXPECT_EQ(seenRadius, (std::vector<int32_t>{0, 10, 15, 20, 25, 30, 35, 40, 40}));
  EXPECT_EQ(world().liveBlasts, 0);  // deleted in the ninth tick
  EXPECT_EQ(world().defenseList, nullptr);
  EXPECT_TRUE(surfaceIsBlack());
}

// The name becomes part of the gtest test name, so it must be unique and hold no spaces or
// punctuation.
struct StrikeCase {
  const char* name;
  int32_t strength;
  int blasts;
  int destroyedInTick;  // 0: survives
  friend std::ostream& operator<<(std::ostream& out, const StrikeCase& c) { return out << c.name; }
};

class BlastStrikeTest : public BlastTest, public ::testing::WithParamInterface<StrikeCase> {};

// A contact takes a point while any strength is left; the contact that finds none destroys. Tick 1
// still sees radius 0, so contacts start in tick 2. Strength 7 is used up in tick 8 and falls in
// tick 9; strength 8 is used up only in tick 9, the blast's last, and survives.
TEST_P(BlastStrikeTest, EachTickOfContactTakesOnePoint) {
  const StrikeCase& c = GetParam();
  auto* hostile = makeObject<TestHostile>(world(), 300, 300, c.strength, 1, 75);
  int destroyed = 0;
  hostile->destroyedCount = &destroyed;
  for (int i = 0; i < c.blasts; ++i) blastAt(300, 300);
  int destroyedIn = 0;
  for (int tick = 1; tick <= 10 && !destroyedIn; ++tick) {
    runGameTick(world());
    if (destroyed) destroyedIn = tick;
  }
  EXPECT_EQ(destroyedIn, c.destroyedInTick);
  if (destroyedIn) {
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(world().score, 75u);  // once, however many blasts overlap it
    EXPECT_TRUE(world().scoreChanged);
    EXPECT_EQ(soundsPosted(), 1);
    EXPECT_EQ(window.calls().front().sound, 901);
  } else {
    EXPECT_EQ(world().score, 0u);
  }
}

// Blasts strike one after another within a tick. With two blasts, strength 3 drops to 1 in tick 2;
// in tick 3 the first blast takes the last point and the second destroys.
INSTANTIATE_TEST_SUITE_P(Cases, BlastStrikeTest,
                         ::testing::Values(StrikeCase{"StrengthOneFallsInTheSecondContact", 1, 1, 3},
                                           StrikeCase{"StrengthEightOutlivesOneBlast", 8, 1, 0},
                                           StrikeCase{"StrengthSevenFallsInTheLastTick", 7, 1, 9},
                                           StrikeCase{"TwoBlastsTakeTwoATick", 3, 2, 3},
                                           StrikeCase{"FourBlastsTakeFour", 7, 4, 3}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(BlastTest, AHostileFirstTouchedInTheInvisibleNinthTickIsStillStruck) {
  blastAt(0, 0);
  for (int tick = 1; tick <= 8; ++tick) runGameTick(world());
  auto* hostile =
      makeObject<TestHostile>(world(), 45, 0, 1, 10, 10);  // within reach of radius 40 only (45 < 40 + 10)
  // Set after construction, because the constructor raises any strength below 1 to 1 and the
  // single contact would then only take that point.
  hostile->strength = 0;
  int destroyed = 0;
  hostile->destroyedCount = &destroyed;
  runGameTick(world());
  EXPECT_EQ(destroyed, 1);
}

TEST_F(BlastTest, PointsAreTakenFromTheHostileAndItsOwnSound) {
  auto* hostile = makeObject<TestHostile>(world(), 0, 0, 1, 10, 125);
  hostile->strength = 0;
  hostile->destroySound = SoundId::MissileLaunch;
  Blast* blast = blastAt(0, 0);
  // A new blast has radius 0 and no tick runs here, so the radius is given by hand before collide
  // is called directly.
  blast->radius = 10;
  blast->collide(hostile);
  EXPECT_EQ(world().score, 125u);
  EXPECT_EQ(hostile->lastOther, blast);
  EXPECT_EQ(window.calls(), (std::vector<RecordingWindow::Call>{{RecordingWindow::PlaySound, 903}}));
  blast->collide(hostile);  // dead now: no contact
  blast->collide(nullptr);
  EXPECT_EQ(world().score, 125u);
}

class FiringTest : public BlastTest {
 protected:
  Point pixelOf(int32_t x, int32_t y) { return toPixel({x, y}); }
};

// Pixel 50n is the middle of a playfield 100n wide, so it must give the world's origin at each
// size. At size 5, pixel 0 is -1000 and pixel 250 is 0: four world units a pixel.
TEST_F(FiringTest, AClickMakesABlastAtTheWorldPointUnderIt) {
  for (int n = 4; n <= 9; ++n) {
    useWindowSize(n);
    fireBlast(world(), {50 * n, 50 * n});
    ASSERT_EQ(world().liveBlasts, 1) << "size " << n;
    EXPECT_EQ(world().defenseList->x, 0);
    EXPECT_EQ(world().defenseList->y, 0);
    clearWorld(world());
    EXPECT_EQ(world().liveBlasts, 0);
  }
  useWindowSize(5);
  fireBlast(world(), {0, 0});
  EXPECT_EQ(world().defenseList->x, -1000);
  EXPECT_EQ(world().defenseList->y, -1000);
}

// A refused shot is dropped, not queued: after the ninth tick the count falls to 0 and stays there
// until the next click.
TEST_F(FiringTest, AFifthBlastWaitsForTheOldestToBeDeleted) {
  for (int i = 0; i < 5; ++i) fireBlast(world(), pixelOf(100 * i, 0));
  EXPECT_EQ(world().liveBlasts, 4);
  runGameTick(world());
  fireBlast(world(), pixelOf(0, 500));
  EXPECT_EQ(world().liveBlasts, 4);
  for (int tick = 2; tick <= 8; ++tick) runGameTick(world());
  fireBlast(world(), pixelOf(0, 500));
  EXPECT_EQ(world().liveBlasts, 4);  // the first ones are dead but not yet deleted
  runGameTick(world());              // ninth tick: deleted
  EXPECT_EQ(world().liveBlasts, 0);
  fireBlast(world(), pixelOf(0, 500));
  EXPECT_EQ(world().liveBlasts, 1);
}

TEST_F(FiringTest, NothingFiresOutsidePlayOrWhileTheGameIsHeld) {
  for (GameState state : {GameState::Title, GameState::IncomingWave, GameState::WaveEnded,
                          GameState::GameOver, GameState::Intro, GameState::HighScores}) {
    enterState(world(), state);
    fireBlast(world(), {250, 250});
  }
  EXPECT_EQ(world().liveBlasts, 0);

  enterState(world(), GameState::Playing);
  ASSERT_TRUE(holdGame(world()));  // as minimising does
  fireBlast(world(), {250, 250});
  EXPECT_EQ(world().liveBlasts, 0);
  // Released first, so that the next refusal can come only from the mutex.
  releaseGame(world());

  // The game thread (here another thread) keeps the mutex past 100 ms: the shot is dropped.
  std::atomic<bool> holding{false}, done{false};
  std::thread other([&] {
    GameLock lock(world().gameMutex);
    holding = true;
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  });
  while (!holding) std::this_thread::yield();
  // `done` is set only after this returns, so fireBlast has to give up by itself; an endless wait
  // for the mutex would hang the test.
  fireBlast(world(), {250, 250});
  done = true;
  // The join guarantees that the mutex is free again before the last shot, which must succeed.
  other.join();
  EXPECT_EQ(world().liveBlasts, 0);

  fireBlast(world(), {250, 250});
  EXPECT_EQ(world().liveBlasts, 1);
}

}  // namespace
