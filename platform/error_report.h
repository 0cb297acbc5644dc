// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The error reporters: modal boxes titled "ERROR", callable from any thread.
#pragma once

#include <cstdint>
#include <string>

void reportError(const std::string& text);
// "%s failed (%ld)".
void reportRc(const std::string& callName, long rc);
