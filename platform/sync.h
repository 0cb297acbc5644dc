// The game's sync objects: a recursive mutex with waits limited in milliseconds and an event semaphore.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

using GameMutex = std::recursive_timed_mutex;

// An event that stays posted until it is reset, like the old system's event semaphores.
class EventSem {
 public:
  void post();
  void reset();
  void wait();
  // Returns true when the event was posted within the limit.
  bool waitFor(std::chrono::milliseconds limit);
  bool isPosted() const;

 private:
  mutable std::mutex lock_;
  std::condition_variable posted_;
  bool set_ = false;
};

// Takes the mutex, waiting at most `ms` milliseconds.
inline bool lockWithin(GameMutex& mutex, int ms) {
  return mutex.try_lock_for(std::chrono::milliseconds(ms));
}
