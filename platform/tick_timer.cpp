// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The 50 ms timer: posts on a steady schedule; slots missed while the machine was busy are skipped.
#include "platform/tick_timer.h"

#include <system_error>

bool TickTimer::start(EventSem& event, std::chrono::milliseconds period) {
  if (thread_.joinable()) return false;
  stopping_ = false;
  try {
    thread_ = std::thread([this, &event, period] { run(event, period); });
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void TickTimer::stop() {
  {
    std::lock_guard guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void TickTimer::run(EventSem& event, std::chrono::milliseconds period) {
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now() + period;
  std::unique_lock guard(lock_);
  while (!wake_.wait_until(guard, next, [this] { return stopping_; })) {
    event.post();
    next += period;
    // A late wake-up posts once, never a burst of catch-up posts.
    auto now = Clock::now();
    if (next <= now) next = now + period;
  }
}
