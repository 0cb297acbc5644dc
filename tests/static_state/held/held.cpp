// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A unit whose state hides in statics, for the globals check's own test: two of them unmarked.
#include <mutex>

struct Counter {
  static int made;
  static constexpr int limit = 3;
};
int Counter::made = 0;

int nextTicket() {
  static int ticket = 0;
  static const int first = 1;
  static constexpr int step = 1;
  return first + (ticket += step);
}

std::mutex& processLock() {
  static std::mutex lock;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): one a process
  return lock;
}
