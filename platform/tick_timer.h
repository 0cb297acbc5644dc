// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The repeating timer that posts an event at a fixed period and never catches up.
#pragma once

#include <chrono>

#include "platform/sync.h"

// The event posts itself on the timer's schedule (see EventSem::startPosting), so the thread that
// waits for it wakes once a period and no timer thread wakes before it. Stop it before the event
// goes.
class TickTimer {
 public:
  TickTimer() = default;
  TickTimer(const TickTimer&) = delete;
  TickTimer& operator=(const TickTimer&) = delete;

  // Starts posting `event` every `period`; false if already running.
  bool start(EventSem& event, std::chrono::milliseconds period);
  void stop();
  bool running() const { return event_ != nullptr; }

 private:
  EventSem* event_ = nullptr;
};
