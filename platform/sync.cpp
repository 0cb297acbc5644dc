// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game mutex with its lock, and the event semaphore, on condition variables.
#include "platform/sync.h"

#include <algorithm>
#include <utility>

// Both objects keep plain state under a short-held std::mutex and sleep on a condition variable
// until that state changes. GameLock pairs each successful take of a GameMutex with one unlock, so
// depth_ counts the owner's live locks. EventSem runs no timer thread: its calls that look at the
// event first turn a slot that has come into a post through takeSlots.
bool GameMutex::heldByThisThread() const {
  std::lock_guard guard(state_);
  return depth_ > 0 && owner_ == std::this_thread::get_id();
}

void GameMutex::lock() {
  std::unique_lock guard(state_);
  const auto self = std::this_thread::get_id();
  // The owner skips the wait, since depth_ cannot reach zero while it sleeps here itself.
  if (depth_ == 0 || owner_ != self) freed_.wait(guard, [this] { return depth_ == 0; });
  owner_ = self;
  ++depth_;
}

bool GameMutex::tryLockFor(std::chrono::milliseconds limit) {
  std::unique_lock guard(state_);
  const auto self = std::this_thread::get_id();
  if (depth_ > 0 && owner_ == self) {
    ++depth_;
    return true;
  }
  if (!freed_.wait_for(guard, limit, [this] { return depth_ == 0; })) return false;
  owner_ = self;
  depth_ = 1;
  return true;
}

void GameMutex::unlock() {
  {
    std::lock_guard guard(state_);
    // An inner release only lowers the count; waiters are woken when the last one brings it to
    // zero.
    if (--depth_ > 0) return;
    owner_ = std::thread::id();
  }
  // Every waiter looks again: one whose limit is running out takes it as readily as another.
  freed_.notify_all();
}

GameLock::GameLock(GameMutex& mutex) : mutex_(&mutex) { mutex.lock(); }

GameLock::GameLock(GameMutex& mutex, std::chrono::milliseconds limit) {
  if (mutex.tryLockFor(limit)) mutex_ = &mutex;
}

GameLock::GameLock(GameLock&& other) noexcept : mutex_(std::exchange(other.mutex_, nullptr)) {}

GameLock& GameLock::operator=(GameLock&& other) noexcept {
  if (this != &other) {
    // The old hold is given back before the new one is taken over; the self check keeps a lock
    // from releasing itself.
    reset();
    mutex_ = std::exchange(other.mutex_, nullptr);
  }
  return *this;
}

void GameLock::reset() {
  // mutex_ is cleared first, so a second reset or the destructor does not unlock again.
  if (GameMutex* mutex = std::exchange(mutex_, nullptr)) mutex->unlock();
}

void EventSem::post() {
  {
    std::lock_guard guard(lock_);
    set_ = true;
  }
  posted_.notify_all();
}

void EventSem::reset() {
  std::lock_guard guard(lock_);
  // A slot already past is used up here, or the next look would post it again right after the
  // reset.
  takeSlots(Clock::now());
  set_ = false;
}

void EventSem::wait() {
  std::unique_lock guard(lock_);
  for (;;) {
    takeSlots(Clock::now());
    if (set_) return;
    if (period_ == Clock::duration::zero())
      posted_.wait(guard);
    else
      posted_.wait_until(guard, next_);
  }
}

bool EventSem::waitFor(std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  std::unique_lock guard(lock_);
  for (;;) {
    const Clock::time_point now = Clock::now();
    // Taken before the deadline check, so a slot due at the deadline still counts and a zero limit
    // is a plain poll.
    takeSlots(now);
    if (set_) return true;
    if (now >= deadline) return false;
    posted_.wait_until(guard, period_ == Clock::duration::zero() ? deadline : std::min(deadline, next_));
  }
}

bool EventSem::isPosted() const {
  std::lock_guard guard(lock_);
  takeSlots(Clock::now());
  return set_;
}

bool EventSem::startPosting(std::chrono::milliseconds period) {
  {
    std::lock_guard guard(lock_);
    if (period_ != Clock::duration::zero() || period <= std::chrono::milliseconds::zero()) return false;
    period_ = period;
    next_ = Clock::now() + period_;
  }
  // A thread already waiting learns of the first slot.
  posted_.notify_all();
  return true;
}

void EventSem::stopPosting() {
  {
    std::lock_guard guard(lock_);
    period_ = Clock::duration::zero();
  }
  // Sleepers aiming at the cancelled slot wake and wait again without a schedule; an event already
  // posted stays posted.
  posted_.notify_all();
}

void EventSem::takeSlots(Clock::time_point now) const {
  if (period_ == Clock::duration::zero() || now < next_) return;
  set_ = true;
  next_ += period_;
  // With a 100 ms period and a slot due at 100, a look at 130 sets the next to 200, keeping the
  // beat. A look at 350 finds 200 past as well and restarts from now, at 450.
  if (next_ <= now) next_ = now + period_;
}
