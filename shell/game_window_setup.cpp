// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The run's game window, pointer and event handler, made and released together.
#include "shell/game_window_setup.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "core/game.h"
#include "core/game_commands.h"
#include "help/help_window.h"
#include "launch/shown_scale.h"
#include "shell/client_widget.h"
#include "shell/game_images.h"
#include "shell/game_window_events.h"
#include "shell/game_windows.h"
#include "shell/main_frame.h"
#include "shell/profile.h"
#include "shell/qt_game_window.h"
#include "sound/sound_device.h"

namespace {

// What the run owns of its game window: its frame and client, the game-window interface on them,
// their event handler, and the pointer shown over the field.
struct OwnedWindows {
  QCursor gamePointer;
  std::unique_ptr<MainFrame> frame;
  std::unique_ptr<QtGameWindow> window;
  std::unique_ptr<GameWindowEvents> events;
};

OwnedWindows& ownedWindows() {
  static OwnedWindows windows;
  return windows;
}

}  // namespace

// Before the window exists its screen is the primary one.
void loadGamePointer() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ownedWindows().gamePointer = makeGamePointer(screen ? screen->devicePixelRatio() : 1);
}

void createGameWindows(Game& game) {
  OwnedWindows& windows = ownedWindows();
  windows.frame = std::make_unique<MainFrame>(game.surface(),
                                              [](const QScreen* screen) { return bufferScaling(screen); });
  windows.frame->client()->setCursor(windows.gamePointer);
  windows.window = std::make_unique<QtGameWindow>(windows.frame->client(), game.surface());
  windows.events = std::make_unique<GameWindowEvents>(
      *windows.frame, game.commands(), soundDevice(),
      WindowHooks{[] { showHelpWindow(mainFrame()); }, [&game] { saveChangedSettings(game.world()); }});
  registerGameWindows(windows.frame.get(), windows.window.get(), windows.events.get());
  setGameWindow(windows.window.get());
}

void destroyGameWindows() {
  OwnedWindows& windows = ownedWindows();
  setGameWindow(nullptr);
  registerGameWindows(nullptr, nullptr, nullptr);
  // The handler goes first: what the frame's teardown sends is no command of the player's.
  windows.events.reset();
  windows.frame.reset();
  windows.window.reset();
  // A pointer made from a picture must go before the application that made it.
  windows.gamePointer = QCursor();
}

void releaseAllHolds(GameCommands& game) {
  if (GameWindowEvents* events = ownedWindows().events.get())
    events->releaseAllHolds();
  else
    game.releaseEveryHold();
}
