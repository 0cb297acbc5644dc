// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The 50 ms timer: a schedule the event keeps; slots missed while the machine was busy are skipped.
#include "platform/tick_timer.h"

#include <utility>

bool TickTimer::start(EventSem& event, std::chrono::milliseconds period) {
  if (event_ || !event.startPosting(period)) return false;
  event_ = &event;
  return true;
}

void TickTimer::stop() {
  if (event_) std::exchange(event_, nullptr)->stopPosting();
}
