// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What the shell tests share: a game window on a clean game, a stand-in for the game thread's
// hold on the mutex, an object that counts its draws, and a box runner that answers for the player.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <future>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"
#include "world/game_object.h"

class ShellTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;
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

// Answers every box with `answer` and keeps what it saw.
class AnsweringRunner {
 public:
  explicit AnsweringRunner(QMessageBox::StandardButton answer);
  ~AnsweringRunner();
  std::vector<SeenBox> seen() const;

 private:
  struct State;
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
