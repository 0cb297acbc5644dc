// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game mutex through its lock: recursive for its owner, limited waits for everyone else, and
// one acquisition given back exactly once however the lock is moved.
#include <gtest/gtest.h>

#include <future>

#include "platform/sync.h"

namespace {

using namespace std::chrono_literals;

// Whether another thread gets the mutex within `limit`.
bool otherThreadGets(GameMutex& mutex, std::chrono::milliseconds limit = 0ms) {
  return std::async(std::launch::async, [&] { return static_cast<bool>(GameLock(mutex, limit)); }).get();
}

TEST(GameLock, TheOwnerTakesItAgainAtOnceAndOthersWaitUntilItsLastLockGoes) {
  GameMutex mutex;
  {
    GameLock outer(mutex);
    EXPECT_TRUE(mutex.heldByThisThread());
    {
      GameLock inner(mutex, 0ms);  // a taker inside a hold, as New during a pause
      EXPECT_TRUE(inner);
      EXPECT_FALSE(otherThreadGets(mutex, 20ms));
    }
    EXPECT_TRUE(mutex.heldByThisThread());
    EXPECT_FALSE(otherThreadGets(mutex));
  }
  EXPECT_FALSE(mutex.heldByThisThread());
  EXPECT_TRUE(otherThreadGets(mutex));
}

TEST(GameLock, AWaitingTakerGetsItWhenItIsGivenBackWithinItsLimit) {
  GameMutex mutex;
  std::promise<void> taken;
  std::promise<void> giveBack;
  auto holder = std::async(std::launch::async, [&] {
    GameLock lock(mutex);
    taken.set_value();
    giveBack.get_future().wait();
  });
  taken.get_future().wait();
  EXPECT_FALSE(GameLock(mutex, 0ms));
  auto waiter = std::async(std::launch::async, [&] { return static_cast<bool>(GameLock(mutex, 60s)); });
  giveBack.set_value();
  EXPECT_TRUE(waiter.get());
  holder.get();
}

TEST(GameLock, AMovedLockGivesItsAcquisitionBackOnce) {
  GameMutex mutex;
  GameLock kept;
  EXPECT_FALSE(kept);
  {
    GameLock taken(mutex, 0ms);
    ASSERT_TRUE(taken);
    kept = std::move(taken);
    EXPECT_FALSE(taken);  // NOLINT(bugprone-use-after-move): what a moved-from lock holds
  }
  EXPECT_FALSE(otherThreadGets(mutex));  // the moved-from lock gave nothing back
  GameLock second(std::move(kept));
  second.reset();
  second.reset();
  EXPECT_TRUE(otherThreadGets(mutex));
  EXPECT_FALSE(mutex.heldByThisThread());
}

}  // namespace
