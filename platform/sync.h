// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game's sync objects: a recursive mutex taken only through one RAII lock type with named
// time limits, and an event semaphore.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class GameLock;

// Recursive for its owner. It is an owner and a count kept under a plain mutex, woken through a
// condition variable, rather than std::recursive_timed_mutex: that one's timed wait goes through
// pthread_mutex_clocklock, which the thread sanitizer does not see, so it reported races that
// were none and missed real ones. Only GameLock takes and gives it back.
class GameMutex {
 public:
  GameMutex() = default;
  GameMutex(const GameMutex&) = delete;
  GameMutex& operator=(const GameMutex&) = delete;

  // True while the calling thread holds it.
  bool heldByThisThread() const;

 private:
  friend class GameLock;
  void lock();
  bool tryLockFor(std::chrono::milliseconds limit);
  void unlock();

  mutable std::mutex state_;
  std::condition_variable freed_;
  std::thread::id owner_;
  int depth_ = 0;
};

// How long each taker waits for the game mutex. The game runs with these values (the world keeps
// a copy); a test that waits one out on purpose shortens its world's copy.
struct LockLimits {
  // Firing a blast and the click on the world: a shot that cannot be had in time is dropped.
  std::chrono::milliseconds shot{100};
  // The holds (pause, minimise, loss of activation), resizing, and the shutdown's last wait.
  std::chrono::milliseconds hold{1000};
  // Starting and stopping a game, the quit question, the sound and restart dialogs.
  std::chrono::milliseconds command{3000};
};

// One acquisition of a GameMutex, given back when the lock is destroyed or reset. Every taker
// waits with one of the limits, but for the game thread, which waits for its tick as long
// as it takes.
class GameLock {
 public:
  // The game's own limits, for a taker that has no world's copy at hand.
  static constexpr std::chrono::milliseconds shotLimit = LockLimits{}.shot;
  static constexpr std::chrono::milliseconds holdLimit = LockLimits{}.hold;
  static constexpr std::chrono::milliseconds commandLimit = LockLimits{}.command;

  // Holds nothing.
  GameLock() = default;
  // Waits as long as it takes.
  explicit GameLock(GameMutex& mutex);
  // Waits at most `limit`; test the lock to see whether it was had.
  GameLock(GameMutex& mutex, std::chrono::milliseconds limit);
  GameLock(GameLock&& other) noexcept;
  GameLock& operator=(GameLock&& other) noexcept;
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;
  ~GameLock() { reset(); }

  explicit operator bool() const { return mutex_ != nullptr; }
  // Gives the acquisition back now; the lock then holds nothing.
  void reset();

 private:
  GameMutex* mutex_ = nullptr;
};

// An event that stays posted until it is reset: a wait that starts after the post returns at once.
// It can also post itself on a fixed schedule, as a repeating timer would: a waiting thread then
// wakes at the slot itself, and no thread of the timer's own has to wake first to post it. A slot
// that passed while nobody looked is one post, never a burst of them.
class EventSem {
 public:
  using Clock = std::chrono::steady_clock;

  void post();
  void reset();
  void wait();
  // Returns true when the event was posted within the limit.
  bool waitFor(std::chrono::milliseconds limit);
  bool isPosted() const;

  // Posts every `period` from now until stopped; false when a schedule is already running.
  bool startPosting(std::chrono::milliseconds period);
  void stopPosting();

 private:
  // Under lock_: a slot that has come is a post, and the next slot is the first still to come.
  void takeSlots(Clock::time_point now) const;

  mutable std::mutex lock_;
  std::condition_variable posted_;
  mutable bool set_ = false;
  Clock::duration period_{};  // zero: no schedule
  mutable Clock::time_point next_{};
};
