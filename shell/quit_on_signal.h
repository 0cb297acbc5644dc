// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Ending the program from outside: a logout, Ctrl+C or kill take the normal way out.
#pragma once

#include <functional>

// From now on SIGTERM, SIGINT and SIGHUP ask the user-interface thread to quit, so
// the shutdown runs in order and the settings are saved; a second one ends the process at once.
// SIGUSR1 repaints the whole window from the last presented frame, changing nothing in the game.
// Needs the QApplication; installs itself once, with `repaint` and `quit` (the Quit command
// without its question: whoever sent the signal has decided already) kept to the application's
// end.
void quitOnSignals(std::function<void()> repaint, std::function<void()> quit);
