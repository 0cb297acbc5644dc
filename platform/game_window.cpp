// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The current game window; the do-nothing window stands in while none is set.
#include "platform/game_window.h"

#include <atomic>

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the one window every thread
// reaches, set by the shell or a test; the stand-in is where it points when none is set.
NullGameWindow nullWindow;
std::atomic<GameWindow*> currentWindow{&nullWindow};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

GameWindow& gameWindow() { return *currentWindow.load(); }

void setGameWindow(GameWindow* window) { currentWindow.store(window ? window : &nullWindow); }

void postSound(SoundId id) { gameWindow().playSound(id); }
