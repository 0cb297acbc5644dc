// Event semaphore on a condition variable.
#include "platform/sync.h"

void EventSem::post() {
  {
    std::lock_guard guard(lock_);
    set_ = true;
  }
  posted_.notify_all();
}

void EventSem::reset() {
  std::lock_guard guard(lock_);
  set_ = false;
}

void EventSem::wait() {
  std::unique_lock guard(lock_);
  posted_.wait(guard, [this] { return set_; });
}

bool EventSem::waitFor(std::chrono::milliseconds limit) {
  std::unique_lock guard(lock_);
  return posted_.wait_for(guard, limit, [this] { return set_; });
}

bool EventSem::isPosted() const {
  std::lock_guard guard(lock_);
  return set_;
}
