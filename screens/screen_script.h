// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Scripted screens: a table of (tick, action) entries run against `stateTick`.
#pragma once

#include <cstdint>

class World;

struct ScreenScriptEntry {
  int32_t tick;
  void (*action)(World& w);
};

// A script is an array of entries ended by one whose action is empty.
using ScreenScript = const ScreenScriptEntry*;

// Runs the action of the first entry whose tick equals `stateTick`, if there is one.
void runScreenScript(World& w, ScreenScript script);
