// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Running a screen script.
#include "screens/screen_script.h"

#include "world/game_state.h"

void runScreenScript(ScreenScript script) {
  for (const ScreenScriptEntry* entry = script; entry->action; ++entry) {
    if (entry->tick == stateTick) {
      entry->action();
      return;
    }
  }
}
