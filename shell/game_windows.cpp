// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The run's game window and pointer.
#include "shell/game_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "core/game_commands.h"
#include "shell/client_widget.h"
#include "shell/game_images.h"
#include "shell/game_window_events.h"
#include "shell/main_frame.h"
#include "shell/qt_game_window.h"
#include "sound/sound_device.h"

QCursor gamePointer;

namespace {

std::unique_ptr<MainFrame> frame;
std::unique_ptr<QtGameWindow> window;

}  // namespace

MainFrame* mainFrame() { return frame.get(); }
ClientWidget* clientWindow() { return frame ? frame->client() : nullptr; }
QtGameWindow* qtGameWindow() { return window.get(); }

// Before the window exists its screen is the primary one.
void loadGamePointer() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  gamePointer = makeGamePointer(screen ? screen->devicePixelRatio() : 1);
}

void createGameWindows() {
  connectGameWindowEvents(gameControl(), soundDevice());
  frame = std::make_unique<MainFrame>();
  frame->client()->setCursor(gamePointer);
  window = std::make_unique<QtGameWindow>(frame->client());
  setGameWindow(window.get());
}

void destroyGameWindows() {
  setGameWindow(nullptr);
  frame.reset();
  window.reset();
}
