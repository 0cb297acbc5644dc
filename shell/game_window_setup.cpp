// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The run's game window, pointer and event handler, made and released together.
#include "shell/game_window_setup.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "core/game.h"
#include "core/game_commands.h"
#include "help/help_window.h"
#include "launch/shown_scale.h"
#include "shell/client_widget.h"
#include "shell/game_images.h"
#include "shell/game_window_events.h"
#include "shell/main_frame.h"
#include "shell/qt_game_window.h"
#include "sound/sound_output.h"

ProgramWindows::ProgramWindows() = default;

ProgramWindows::~ProgramWindows() { destroy(); }

// Before the window exists its screen is the primary one.
void ProgramWindows::loadGamePointer() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  gamePointer_ = makeGamePointer(screen ? screen->devicePixelRatio() : 1);
}

void ProgramWindows::create(Game& game, SoundOutput& sound, WindowRun& run,
                            std::function<void()> settingsChanged) {
  frame_ = std::make_unique<MainFrame>(game.surface(),
                                       [](const QScreen* screen) { return bufferScaling(screen); });
  if (gamePointer_) frame_->client()->setCursor(*gamePointer_);
  window_ = std::make_unique<QtGameWindow>(*frame_, run, game.surface());
  MainFrame* frame = frame_.get();
  QtGameWindow* window = window_.get();
  events_ = std::make_unique<GameWindowEvents>(
      *frame_, window, run, game.commands(), sound,
      WindowHooks{[this, frame, window] { help_.show(frame, *window); }, std::move(settingsChanged)});
  shownOn_ = &game.surface();
  shownOn_->showIn(window);
}

void ProgramWindows::destroy() {
  if (window_ && shownOn_) shownOn_->showIn(nullptr);
  shownOn_ = nullptr;
  // The handler goes first: what the frame's teardown sends is no command of the player's.
  events_.reset();
  frame_.reset();
  window_.reset();
  // A pointer made from a picture must go before the application that made it.
  gamePointer_.reset();
}

void ProgramWindows::releaseAllHolds(GameCommands& game) {
  if (events_)
    events_->releaseAllHolds();
  else
    game.releaseEveryHold();
}
