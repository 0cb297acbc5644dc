// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game thread: dropped late ticks, counted holds and the tick event hand-off.
#include "core/game_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/tick_timer.h"
#include "tests/support/game_fixture.h"
#include "world/game_object.h"

namespace {

using namespace std::chrono_literals;

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): state functions are plain function
// pointers: what they count and wait for reaches the test only through here.
std::atomic<int> ticksRun{0};
EventSem releaseFirstTick;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

class GameThreadTest : public GameTest {
 protected:
  void SetUp() override {
    ticksRun = 0;
    releaseFirstTick.reset();
    world().tickEvent.reset();
    testWorld.states = &states;
    enterState(world(), GameState::Playing);
  }

  // A fresh world that runs the game's states, but for those a test replaces.
  World& testWorld = world();
  StateTable states = stateFunctions;

  void stopThread() {
    loop().running = false;
    world().tickEvent.post();
    for (int i = 0; i < 50 && loop().threadId != 0; ++i) std::this_thread::sleep_for(10ms);
    endGameThread(loop());
  }

  // Waits until the count settles, so a test never asserts on a timing.
  static int settledTicks() {
    int last = -1;
    while (last != ticksRun) {
      last = ticksRun;
      std::this_thread::sleep_for(150ms);
    }
    return last;
  }
};

TEST_F(GameThreadTest, PostsDuringASlowTickGiveOneTickNotACatchUp) {
  states[static_cast<int>(GameState::Playing)] = [](World&) {
    if (ticksRun++ == 0) releaseFirstTick.wait();  // the slow tick
  };
  ASSERT_TRUE(startGameThread(loop(), world()));
  world().tickEvent.post();
  while (ticksRun == 0) std::this_thread::sleep_for(1ms);
  for (int i = 0; i < 3; ++i) world().tickEvent.post();  // the timer keeps posting meanwhile
  releaseFirstTick.post();
  EXPECT_EQ(settledTicks(), 2);
  stopThread();
  EXPECT_EQ(loop().threadId, 0u);
}

TEST_F(GameThreadTest, HoldsShareOneAcquisitionAndFreezeTheGame) {
  states[static_cast<int>(GameState::Playing)] = [](World&) { ++ticksRun; };
  ASSERT_TRUE(startGameThread(loop(), world()));
  ASSERT_TRUE(holdGame(world()));  // the pause
  ASSERT_TRUE(holdGame(world()));  // the minimise
  EXPECT_EQ(world().holdCount, 2);
  world().tickEvent.post();
  EXPECT_EQ(settledTicks(), 0);
  releaseGame(world());  // restore: the pause still holds
  EXPECT_EQ(settledTicks(), 0);
  releaseGame(world());
  EXPECT_EQ(world().holdCount, 0);
  EXPECT_EQ(settledTicks(), 1);
  releaseGame(world());  // a release without a hold does nothing
  EXPECT_EQ(world().holdCount, 0);
  stopThread();
}

TEST_F(GameThreadTest, AHoldIsRefusedWhileTheGameThreadKeepsTheMutex) {
  world().lockLimits.hold = 20ms;
  states[static_cast<int>(GameState::Playing)] = [](World&) {
    ++ticksRun;
    releaseFirstTick.wait();  // as when waiting for the name dialog
  };
  ASSERT_TRUE(startGameThread(loop(), world()));
  world().tickEvent.post();
  while (ticksRun == 0) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(holdGame(world()));
  EXPECT_EQ(world().holdCount, 0);
  releaseFirstTick.post();
  stopThread();
  // Nothing was granted, so nothing is released: the mutex is free for the next taker.
  EXPECT_TRUE(GameLock(world().gameMutex, 100ms));
}

TEST(TickTimer, PostsRepeatedlyAndStops) {
  EventSem event;
  TickTimer timer;
  ASSERT_TRUE(timer.start(event, 5ms));
  EXPECT_FALSE(timer.start(event, 5ms));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(event.waitFor(2s));
    event.reset();
  }
  timer.stop();
  EXPECT_FALSE(timer.running());
}

TEST(TickTimer, SlotsMissedWhileNobodyLookedAreOnePostAndStopEndsThem) {
  EventSem event;
  TickTimer timer;
  ASSERT_TRUE(timer.start(event, 200ms));
  std::this_thread::sleep_for(700ms);  // three slots pass unseen
  EXPECT_TRUE(event.isPosted());
  event.reset();
  EXPECT_FALSE(event.isPosted()) << "the missed slots came as a burst";
  EXPECT_TRUE(event.waitFor(2s));  // the schedule goes on from now
  event.reset();
  timer.stop();
  EXPECT_FALSE(event.waitFor(500ms));
  event.post();  // a post of its own still wakes a waiter
  EXPECT_TRUE(event.waitFor(0ms));
}

}  // namespace
