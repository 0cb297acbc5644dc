// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Making and releasing the run's game window, connected to the real game and sound.
#pragma once

#include <QCursor>
#include <functional>
#include <memory>
#include <optional>

#include "help/help_window.h"

class Game;
class GameCommands;
class GameWindowEvents;
class MainFrame;
class QtGameWindow;
class SoundOutput;
class Surface;
class WindowRun;

// What the run owns of its game window: its frame and client, the game-window interface on them,
// their event handler, and the pointer shown over the field. User-interface thread only; made
// and released while the application exists.
class ProgramWindows {
 public:
  ProgramWindows();
  // Whatever is still there is released as destroy() does.
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // Makes the pointer shown over the field for the primary screen.
  void loadGamePointer();
  // Creates the frame and client on the game's surface, invisible, and their event handler on
  // `game` and `sound`, and makes them the window game code reaches; `run` runs their dialogs and
  // boxes and ends the program. `settingsChanged` saves the settings.
  void create(Game& game, SoundOutput& sound, WindowRun& run, std::function<void()> settingsChanged);
  // Hands game code the do-nothing window again and destroys the frame, the client, their event
  // handler and the pointer.
  void destroy();
  // Gives back every hold the user-interface thread has on `game`, the window's among them.
  void releaseAllHolds(GameCommands& game);

  // The help window opened from the game window.
  HelpWindows& help() { return help_; }

  // Null before create() and after destroy().
  MainFrame* frame() const { return frame_.get(); }
  GameWindowEvents* events() const { return events_.get(); }
  QtGameWindow* gameWindow() const { return window_.get(); }

 private:
  std::optional<QCursor> gamePointer_;
  HelpWindows help_;
  // The surface the window is shown for, between create() and destroy().
  Surface* shownOn_ = nullptr;
  std::unique_ptr<MainFrame> frame_;
  std::unique_ptr<QtGameWindow> window_;
  std::unique_ptr<GameWindowEvents> events_;
};
