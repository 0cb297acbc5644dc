// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The error reporters: modal boxes titled "ERROR" shown by the window handed in, callable from
// any thread.
#pragma once

#include <string>

class GameWindow;

void reportError(GameWindow& window, const std::string& text);
// "<what> failed (<code>)", the code in decimal: for a step of the program that can only say
// that it failed and with which code.
void reportFailure(GameWindow& window, const std::string& what, long code);
