// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The program: the one object that owns the run's parts, its start-up, event loop and shutdown.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "core/game.h"
#include "platform/game_window.h"
#include "shell/game_window_setup.h"
#include "shell/profile.h"
#include "shell/replay_store.h"
#include "shell/window_run.h"
#include "sound/sound_device.h"

class ReplayWatch;

// Until the game window exists an error box is all that a report can show.
class StartUpWindow final : public NullGameWindow {
 public:
  explicit StartUpWindow(WindowRun& run) : run_(run) {}
  void showError(const std::string& text) override;

 private:
  WindowRun& run_;
};

// Made once by main(), before the application, and destroyed after it: what it holds of Qt is
// made in the run and released by the shutdown. Its members are in the order they are needed,
// so that each goes after everything that uses it: the game (its surface, world, thread and
// commands), the run's boxes and ending, the profile (and through it the high-score store), the
// kept games, the sound output, then the windows, which are handed the game, the sound and the run.
class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The whole program: reads the command line (--help, --version, --xdg-profile, --timedemo,
  // a replay file), connects to the window system and runs the game. Returns the exit status; a
  // command line it cannot take ends the process.
  int run(int argc, char** argv);

  // The run with a QApplication already in place (tests bring their own): start-up, the message
  // loop, the save at exit and the shutdown. Returns 0 (or the timed replay's status); a game
  // thread that had to be left behind ends the process there and then, with 0.
  int runGame(ProfilePlace profilePlace = ProfilePlace::StartUpDirectory);

  // The file to watch once the window is up (empty: none), and whether to play it timed.
  void watchAtStart(const QString& file, bool timed);

  // Start-up: the profile (in `profilePlace`), the window and its first frame, the shapes, the
  // game thread and its timer; false when a step stopped it (its message has been shown).
  bool startUp(ProfilePlace profilePlace);
  // The save at exit, and whenever the player changes a setting (the sound dialog, a window size,
  // full screen): the settings with the frame's windowed position. A desktop that dies under the
  // program (Qt's Wayland plugin ends the process without any exit handler) then takes nothing
  // with it.
  void saveSettings();
  // Shutdown: the game thread ended (or left behind when stuck), then the shapes, the sound, the
  // help window and the game's windows released. Returns only when the game thread ended by itself.
  void shutDown();

  Game& game() { return game_; }
  WindowRun& windowRun() { return run_; }
  GameProfile& profile() { return profile_; }
  SoundDevice& sound() { return sound_; }
  ProgramWindows& windows() { return windows_; }
  // Null before the window is up.
  ReplayWatch* replayWatch() const { return replayWatch_; }

 private:
  void startSoundAfterFirstFrame();
  // Qt's X11 plugin ends the process with exit(1) when the display connection breaks.
  static void endWithTheEventLoopBroken(int status, void* hook);

  Game game_;
  WindowRun run_;
  GameProfile profile_;
  std::optional<ReplayStore> replays_;
  SoundDevice sound_;
  ProgramWindows windows_;
  ReplayWatch* replayWatch_ = nullptr;  // the frame's child
  StartUpWindow startUpWindow_{run_};
  QString replayAtStart_;
  bool timedemo_ = false;
  bool timerStarted_ = false;
  // Set while the event loop runs: an exit() then comes from inside the loop, as when Qt ends
  // the process on a broken display connection.
  bool inEventLoop_ = false;
  bool exitHandlerSet_ = false;
  // What the exit handler is handed: this program while it exists, null after.
  Program** exitHook_ = nullptr;
  bool soundStarted_ = false;
};
