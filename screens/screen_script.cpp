// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Running a screen script.
#include "screens/screen_script.h"

#include "world/world.h"

void runScreenScript(World& w, ScreenScript script) {
  for (const ScreenScriptEntry* entry = script; entry->action; ++entry) {
    if (entry->tick == w.stateTick) {
      entry->action(w);
      return;
    }
  }
}
