// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The member that keeps it for each counted kind.
#pragma once

#include "world/world.h"

// A member of every counted kind: it raises the world's `liveHostileCount` as the object is built and lowers
// it after the kind's destructor has unlinked and erased the object.
class HostileCounter {
 public:
  explicit HostileCounter(World& w) : world_(w) { ++w.liveHostileCount; }
  ~HostileCounter() { --world_.liveHostileCount; }
  HostileCounter(const HostileCounter&) = delete;
  HostileCounter& operator=(const HostileCounter&) = delete;

 private:
  World& world_;
};
