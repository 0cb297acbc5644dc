// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Error texts, shown through the game window.
#include "platform/error_report.h"

#include <cstdio>

#include "platform/game_window.h"

void reportError(GameWindow& window, const std::string& text) { window.showError(text); }

void reportFailure(GameWindow& window, const std::string& what, long code) {
  char text[160];
  std::snprintf(text, sizeof text, "%s failed (%ld)", what.c_str(), code);
  reportError(window, text);
}
