// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What the shell tests share: a game window on a clean game, a stand-in for the game thread's
// hold on the mutex, an object that counts its draws, and a box runner that answers for the player.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTemporaryDir>
#include <future>
#include <string>
#include <vector>

#include "shell/game_menu.h"
#include "shell/game_window_setup.h"
#include "shell/main_frame.h"
#include "shell/profile.h"
#include "shell/window_run.h"
#include "sound/sound_device.h"
#include "tests/support/game_fixture.h"
#include "world/game_object.h"

// What the program owns, made for each test: the run's boxes and ending, the profile (in a
// directory of the test's own), the sound output and the game window on them.
class ShellTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  MainFrame* mainFrame() const { return windows.frame(); }
  ClientWidget* clientWindow() const { return windows.frame() ? windows.frame()->client() : nullptr; }
  QtGameWindow* qtGameWindow() const { return windows.gameWindow(); }
  GameWindowEvents* gameWindowEvents() const { return windows.events(); }
  QAction* menuItem(MenuItem id) const { return windows.frame() ? windows.frame()->menuItem(id) : nullptr; }

  WindowRun run;
  Settings& settings = run.settings();
  bool& fullScreenChosen = run.fullScreenChosen();
  QTemporaryDir profileDirectory;
  GameProfile profile{world(), settings, fullScreenChosen, [this] { return run.programEnding(); }};
  SoundDevice sound{settings};
  ProgramWindows windows;
};

// True when another thread could take the game mutex now, i.e. the game thread could tick.
bool gameCouldTick(World& w);

// Holds the game mutex on a thread of its own, as the game thread does inside a tick, until
// release() or destruction.
class ForeignHold {
 public:
  explicit ForeignHold(World& w);
  ~ForeignHold();
  void release();

 private:
  std::promise<void> done_;
  std::future<void> finished_;
  bool released_ = false;
};

// A box seen by the runner.
struct SeenBox {
  std::string title;
  std::string text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
  bool onGuiThread;
};

// Answers every box `run` shows with `answer` and keeps what it saw.
class AnsweringRunner {
 public:
  AnsweringRunner(WindowRun& run, QMessageBox::StandardButton answer);
  ~AnsweringRunner();
  std::vector<SeenBox> seen() const;

 private:
  struct State;
  WindowRun& run_;
  std::shared_ptr<State> state_;
};

class ProbeObject final : public GameObject {
 public:
  explicit ProbeObject(World& w);
  ~ProbeObject() override;
  void tick() override {}
  void draw() override;
  void collide(GameObject*) override {}
  int draws = 0;
};
