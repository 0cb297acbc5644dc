// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The error reporter of the drawing surface, callable from any thread.
#pragma once

#include <string>

// "%s failed (%lX)" with the drawing surface's last error code.
void reportPmError(const std::string& callName);
