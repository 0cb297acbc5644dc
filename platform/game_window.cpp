// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The current game window and its do-nothing stand-in.
#include "platform/game_window.h"

#include <atomic>

#include "platform/messages.h"

namespace {

class NullGameWindow final : public GameWindow {
 public:
  void postMessage(int, intptr_t) override {}
  void enableMenuItem(int, bool) override {}
  void invalidate() override {}
  void showError(const std::string&) override {}
};

NullGameWindow nullWindow;
std::atomic<GameWindow*> currentWindow{&nullWindow};

}  // namespace

GameWindow& gameWindow() { return *currentWindow.load(); }

void setGameWindow(GameWindow* window) { currentWindow.store(window ? window : &nullWindow); }

void postSound(SoundId id) { gameWindow().postMessage(WM_PLAYSOUND, soundOf(id)); }
