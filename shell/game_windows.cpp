// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The registered game window of the run.
#include "shell/game_windows.h"

#include "shell/main_frame.h"

namespace {

// The program shows one game window at a time, used on the user-interface thread only.
struct GameWindows {
  MainFrame* frame = nullptr;
  QtGameWindow* window = nullptr;
  GameWindowEvents* events = nullptr;
};

GameWindows& gameWindows() {
  static GameWindows windows;
  return windows;
}

}  // namespace

MainFrame* mainFrame() { return gameWindows().frame; }
ClientWidget* clientWindow() { return mainFrame() ? mainFrame()->client() : nullptr; }
QtGameWindow* qtGameWindow() { return gameWindows().window; }
GameWindowEvents* gameWindowEvents() { return gameWindows().events; }
QAction* menuItem(MenuItem id) { return mainFrame() ? mainFrame()->menuItem(id) : nullptr; }

void registerGameWindows(MainFrame* frame, QtGameWindow* window, GameWindowEvents* events) {
  gameWindows() = GameWindows{frame, window, events};
}
