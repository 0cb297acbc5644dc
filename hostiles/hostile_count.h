// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The count of live launched objects, and the member that keeps it for each counted kind.
#pragma once

#include <cstdint>

// Launched objects alive (missiles are not counted); it falls back to 0 as they are deleted.
extern int16_t liveHostileCount;

// A member of every counted kind: it raises the count as the object is built and lowers it
// after the kind's destructor has unlinked and erased the object.
class HostileCounter {
 public:
  HostileCounter() { ++liveHostileCount; }
  ~HostileCounter() { --liveHostileCount; }
  HostileCounter(const HostileCounter&) = delete;
  HostileCounter& operator=(const HostileCounter&) = delete;
};
