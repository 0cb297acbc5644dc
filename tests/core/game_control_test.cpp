// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Starting, pausing and stopping games: the world a start builds and what pause, New and the screens do.
#include "core/game_control.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <typeinfo>

#include "hostiles/wave_parameters.h"
#include "tests/support/world_fixture.h"
#include "world/kept_objects.h"
#include "world/planet.h"
#include "world/shield.h"
#include "world/starfield.h"

namespace {

class GameControlTest : public WorldTest {
 protected:
  void TearDown() override {
    while (world().holdCount > 0) releaseGame(world());
    WorldTest::TearDown();
  }

  // Another thread keeps the game mutex, as a game thread stuck in a tick would.
  struct MutexKeeper {
    explicit MutexKeeper(World& w) {
      thread = std::thread([this, &w] {
        GameLock lock(w.gameMutex);
        holding = true;
        while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      });
      while (!holding) std::this_thread::yield();
    }
    ~MutexKeeper() {
      done = true;
      thread.join();
    }
    std::atomic<bool> holding{false}, done{false};
    std::thread thread;
  };
};

TEST_F(GameControlTest, StartBuildsLabelsStarsPlanetAndShield) {
  world().score = 500;
  world().waveNumber = 12;
  world().stateTick = 30;
  startGame(world(), 0, 100);
  EXPECT_EQ(world().gameState, GameState::IncomingWave);
  EXPECT_EQ(world().stateTick, 0);
  EXPECT_EQ(world().score, 0u);
  EXPECT_EQ(world().waveNumber, 0);
  EXPECT_TRUE(world().repaintPending);
  EXPECT_EQ(world().kept.scoreNumberText, nullptr);  // not shown until the score first changes
  EXPECT_EQ(world().kept.waveNumberText, nullptr);
  ASSERT_NE(world().kept.shieldObject, nullptr);
  EXPECT_EQ(world().kept.shieldObject->strength, 100);

  // Newest first: the order of making, reversed.
  const std::type_info* expected[] = {&typeid(Shield),     &typeid(Planet),     &typeid(Starfield),
                                      &typeid(PlacedText), &typeid(PlacedText), &typeid(PlacedText)};
  const int32_t segments[] = {13, 1, 12, 105, 102, 101};
  GameObject* obj = world().objectList;
  for (int i = 0; i < 6; ++i, obj = obj->nextObject) {
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(typeid(*obj), *expected[i]) << i;
    EXPECT_EQ(obj->segmentId, segments[i]) << i;
  }
  EXPECT_EQ(obj, nullptr);
  // Every hostile meets the shield before the planet.
  EXPECT_EQ(world().defenseList, world().kept.shieldObject);
  const GameObject* afterShield = world().defenseList->nextInGroup;
  EXPECT_EQ(typeid(*afterShield), typeid(Planet));
  EXPECT_EQ(world().defenseList->nextInGroup->nextInGroup, nullptr);
  // Drawn at once: labels, stars, planet; the shield waits for its first tick.
  EXPECT_FALSE(world().kept.shieldObject->drawn);
  for (obj = world().kept.shieldObject->nextObject; obj; obj = obj->nextObject) EXPECT_TRUE(obj->drawn);
}

TEST_F(GameControlTest, ARestartCarriesItsWaveAndShield) {
  startGame(world(), 17, 42);
  EXPECT_EQ(world().waveNumber, 17);
  EXPECT_EQ(world().kept.shieldObject->strength, 42);
  stopGame(world());
  startGame(world(), 3, 0);
  EXPECT_EQ(world().kept.shieldObject->strength, 1);
}

TEST_F(GameControlTest, AScoreChangeStillPendingShowsAsZero) {
  world().scoreChanged = true;
  startGame(world(), 0, 100);
  ASSERT_NE(world().kept.scoreNumberText, nullptr);
  EXPECT_FALSE(world().scoreChanged);
  for (GameObject* obj = world().objectList; obj; obj = obj->nextObject)
    if (obj != world().kept.scoreNumberText && obj->drawn) obj->draw();
  PlacedText reference(world(), 150, "     0", 0xFFFFFF, 750, -950, 0x8000);
  listObject(reference);
  EXPECT_TRUE(surfaceIsBlack());
}

TEST_F(GameControlTest, TheWaveCounterShowsOneOnceTheIncomingWaveScreenHasStarted) {
  advanceWaveNumber(world());  // left from an earlier game
  startGame(world(), 0, 100);
  EXPECT_EQ(world().kept.waveNumberText, nullptr);
  advanceWaveNumber(world());  // what the screen's first tick does
  EXPECT_EQ(world().waveNumber, 1);
  for (GameObject* obj = world().objectList; obj; obj = obj->nextObject)
    if (obj != world().kept.waveNumberText && obj->drawn) obj->draw();
  PlacedText reference(world(), 150, "1", 0xFFFFFF, -650, -950, 0x8000);
  listObject(reference);
  EXPECT_TRUE(surfaceIsBlack());
}

TEST_F(GameControlTest, StopClearsTheWorld) {
  startGame(world(), 0, 100);
  EXPECT_TRUE(stopGame(world()));
  EXPECT_EQ(world().objectList, nullptr);
  EXPECT_EQ(world().kept.shieldObject, nullptr);
  EXPECT_TRUE(surfaceIsBlack());
}

TEST_F(GameControlTest, PauseOnlyInPlayShowsTwoTextsAndHoldsTheGame) {
  startGame(world(), 0, 100);
  for (GameState state : {GameState::IncomingWave, GameState::WaveEnded, GameState::Title}) {
    enterState(world(), state);
    togglePause(world());
    EXPECT_FALSE(world().paused);
    EXPECT_EQ(world().holdCount, 0);
    EXPECT_EQ(world().kept.pausedText, nullptr);
  }
  eraseLiveObjects();
  ASSERT_TRUE(surfaceIsBlack());

  enterState(world(), GameState::Playing);
  togglePause(world());
  EXPECT_TRUE(world().paused);
  EXPECT_EQ(world().holdCount, 1);
  ASSERT_NE(world().kept.pausedText, nullptr);
  ASSERT_NE(world().kept.resumeText, nullptr);
  EXPECT_EQ(world().kept.pausedText->segmentId, 107);
  EXPECT_EQ(world().kept.resumeText->segmentId, 108);
  {
    CenteredText first(world(), 150, "GAME PAUSED", 0xFFFFFF, 500, 0x10000);
    listObject(first);
    CenteredText second(world(), 151, "SELECT (PAUSE) AGAIN TO RESUME.", 0xFFFFFF, -500, 0x8000);
    listObject(second);
    EXPECT_TRUE(surfaceIsBlack());
  }

  // While held, another thread (the game thread) cannot take the mutex.
  std::atomic<bool> got{true};
  std::thread([&] {
    got = static_cast<bool>(GameLock(world().gameMutex, std::chrono::milliseconds(0)));
  }).join();
  EXPECT_FALSE(got);

  // Pause again ends it, in any state.
  enterState(world(), GameState::GameOver);
  togglePause(world());
  EXPECT_FALSE(world().paused);
  EXPECT_EQ(world().holdCount, 0);
  EXPECT_EQ(world().kept.pausedText, nullptr);
  EXPECT_EQ(world().kept.resumeText, nullptr);
  EXPECT_TRUE(surfaceIsBlack());
}

TEST_F(GameControlTest, PauseEndingLeavesAnotherHoldInForce) {
  startGame(world(), 0, 100);
  enterState(world(), GameState::Playing);
  ASSERT_TRUE(holdGame(world()));  // minimised
  togglePause(world());
  EXPECT_EQ(world().holdCount, 2);
  togglePause(world());
  EXPECT_EQ(world().holdCount, 1);
  endPause(world());  // not paused: gives back nothing
  EXPECT_EQ(world().holdCount, 1);
  releaseGame(world());
}

TEST_F(GameControlTest, NewDuringAPauseEndsItAndClearsItsTexts) {
  startGame(world(), 0, 100);
  enterState(world(), GameState::Playing);
  togglePause(world());
  ASSERT_TRUE(world().paused);
  EXPECT_TRUE(stopGame(world()));
  startGame(world(), 0, 100);
  EXPECT_FALSE(world().paused);
  EXPECT_EQ(world().holdCount, 0);
  EXPECT_EQ(world().kept.pausedText, nullptr);
  EXPECT_EQ(world().kept.resumeText, nullptr);
  EXPECT_EQ(world().gameState, GameState::IncomingWave);
  EXPECT_EQ(countObjects(), 6);
}

TEST_F(GameControlTest, AScreenFromTheMenuEndsThePauseAndResetsTheWave) {
  for (GameState screen : {GameState::Title, GameState::HighScores, GameState::Intro}) {
    startGame(world(), 5, 100);
    enterState(world(), GameState::Playing);
    togglePause(world());
    world().wave.speedLevel = 3;
    world().stateTick = 9;
    surface().setViewMatrix(identityMatrix);  // as the introduction's zoom leaves it
    window.clear();
    abandonGame(world(), screen);
    EXPECT_FALSE(world().paused);
    EXPECT_EQ(world().holdCount, 0);
    EXPECT_EQ(world().gameState, screen);
    EXPECT_EQ(world().stateTick, 0);
    EXPECT_EQ(world().objectList, nullptr);
    EXPECT_EQ(world().waveNumber, 0);
    EXPECT_EQ(world().wave.speedLevel, 0);
    EXPECT_EQ(surface().viewMatrix(), viewTransformFor(5));
    EXPECT_GT(window.invalidations(), 0);  // the repaint that follows clears the window
  }
}

TEST_F(GameControlTest, AGameThatKeepsTheMutexIsReported) {
  // Both commands wait their limit out: a short one serves as well as the game's.
  world().lockLimits.command = std::chrono::milliseconds(30);
  startGame(world(), 0, 100);
  const int before = countObjects();
  {
    MutexKeeper keeper(world());
    EXPECT_FALSE(stopGame(world()));
    startGame(world(), 0, 100);
  }
  EXPECT_EQ(window.errors(),
            (std::vector<std::string>{"Game not responding! Forcing termination.", "Unable to stop game!"}));
  EXPECT_EQ(countObjects(), before);  // the old world stays as it was
}

// The game's own limits, waited out once: a keeper that lets go after two seconds outlasts a
// hold's wait but not a command's.
TEST_F(GameControlTest, WithTheGamesLimitsAHoldGivesUpBeforeACommandDoes) {
  ASSERT_EQ(world().lockLimits.hold, std::chrono::seconds(1));
  ASSERT_EQ(world().lockLimits.command, std::chrono::seconds(3));
  ASSERT_EQ(world().lockLimits.shot, std::chrono::milliseconds(100));
  std::atomic<bool> holding{false};
  std::thread keeper([this, &holding] {
    GameLock lock(world().gameMutex);
    holding = true;
    std::this_thread::sleep_for(std::chrono::seconds(2));
  });
  while (!holding) std::this_thread::yield();
  EXPECT_FALSE(holdGame(world()));
  startGame(world(), 0, 100);
  keeper.join();
  EXPECT_TRUE(window.errors().empty());
  EXPECT_EQ(world().gameState, GameState::IncomingWave);
}

}  // namespace
