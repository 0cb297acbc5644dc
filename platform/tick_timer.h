// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A repeating timer thread that posts an event at a fixed period and never catches up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/sync.h"

class TickTimer {
 public:
  TickTimer() = default;
  ~TickTimer() { stop(); }
  TickTimer(const TickTimer&) = delete;
  TickTimer& operator=(const TickTimer&) = delete;

  // Starts posting `event` every `period`; false if already running or the thread cannot start.
  bool start(EventSem& event, std::chrono::milliseconds period);
  void stop();
  bool running() const { return thread_.joinable(); }

 private:
  void run(EventSem& event, std::chrono::milliseconds period);

  std::thread thread_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool stopping_ = false;
};
