// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Error texts in the old system's formats for the drawing surface, shown through the game window.
#include "render/surface_error.h"

#include <cstdio>

#include "platform/error_report.h"
#include "render/surface.h"

void reportPmError(const std::string& callName) {
  char text[160];
  std::snprintf(text, sizeof text, "%s failed (%lX)", callName.c_str(),
                static_cast<unsigned long>(gameSurface().lastError()));
  reportError(text);
}
