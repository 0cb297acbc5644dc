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
#include "shell/game_menu.h"
#include "shell/game_window_events.h"
#include "shell/main_frame.h"
#include "shell/qt_game_window.h"
#include "sound/sound_device.h"

namespace {

// The program shows one game window at a time: its frame and client, the game-window interface
// on them, and the pointer shown over the field, made and released together.
struct GameWindows {
  QCursor gamePointer;
  std::unique_ptr<MainFrame> frame;
  std::unique_ptr<QtGameWindow> window;
};

GameWindows& gameWindows() {
  static GameWindows windows;
  return windows;
}

}  // namespace

MainFrame* mainFrame() { return gameWindows().frame.get(); }
ClientWidget* clientWindow() { return mainFrame() ? mainFrame()->client() : nullptr; }
QtGameWindow* qtGameWindow() { return gameWindows().window.get(); }
QAction* menuItem(int id) { return mainFrame() ? mainFrame()->menuItem(id) : nullptr; }

// Before the window exists its screen is the primary one.
void loadGamePointer() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  gameWindows().gamePointer = makeGamePointer(screen ? screen->devicePixelRatio() : 1);
}

void createGameWindows() {
  GameWindows& windows = gameWindows();
  connectGameWindowEvents(gameControl(), soundDevice());
  windows.frame = std::make_unique<MainFrame>();
  windows.frame->client()->setCursor(windows.gamePointer);
  windows.window = std::make_unique<QtGameWindow>(windows.frame->client());
  setGameWindow(windows.window.get());
}

void destroyGameWindows() {
  GameWindows& windows = gameWindows();
  setGameWindow(nullptr);
  windows.frame.reset();
  windows.window.reset();
  // A pointer made from a picture must go before the application that made it.
  windows.gamePointer = QCursor();
}
