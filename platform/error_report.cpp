// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Error texts in the old system's formats, shown through the game window.
#include "platform/error_report.h"

#include <cstdio>

#include "platform/game_window.h"

void reportError(const std::string& text) { gameWindow().showError(text); }

void reportRc(const std::string& callName, long rc) {
  char text[160];
  std::snprintf(text, sizeof text, "%s failed (%ld)", callName.c_str(), rc);
  reportError(text);
}
