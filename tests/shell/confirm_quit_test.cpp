// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The quit question: asked only while a game is in progress, with the exact box, and answered.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "core/game_thread.h"
#include "shell/game_menu.h"
#include "shell/game_window_events.h"
#include "shell/main_frame.h"
#include "shell/message_boxes.h"
#include "shell/window_run.h"
#include "tests/shell/shell_fixture.h"

namespace {

using ConfirmQuitTest = ShellTest;

const char* const question = "A game is in progress.  Are you sure you want to quit?";

TEST_F(ConfirmQuitTest, AsksOnlyWhileAGameIsInProgress) {
  struct Case {
    uint8_t state;
    bool asks;
  };
  // clang-format off
  const Case cases[] = {
      {0, false},  // Intro
      {1, true},   // IncomingWave
      {2, true},   // Playing
      {3, true},   // WaveEnded
      {4, false},  // no state
      {5, true},   // BetweenWaves
      {6, false},  // GameOver
      {7, false},  // Title
      {8, false},  // HighScores
      {9, false},  // Victory
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(c.state));
    for (auto answer : {QMessageBox::Yes, QMessageBox::No}) {
      AnsweringRunner player(run, answer);
      enterState(world(), static_cast<GameState>(c.state));
      const bool agreed = gameWindowEvents()->confirmQuit();
      EXPECT_EQ(player.seen().size(), c.asks ? 1u : 0u);
      EXPECT_EQ(agreed, !c.asks || answer == QMessageBox::Yes);
    }
  }
}

TEST_F(ConfirmQuitTest, TheQuestionIsAWarningWithYesAndNoAndNoTheDefault) {
  AnsweringRunner player(run, QMessageBox::No);
  enterState(world(), GameState::Playing);
  gameWindowEvents()->confirmQuit();
  ASSERT_EQ(player.seen().size(), 1u);
  const SeenBox box = player.seen()[0];
  EXPECT_EQ(box.title, "WARNING");
  EXPECT_EQ(box.text, question);
  EXPECT_EQ(box.icon, QMessageBox::Warning);
  EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.defaultButton, QMessageBox::No);
}

// Modal to the game window alone, yet a dialog of it with a title bar: a sheet would lose both
// under Wayland.
TEST_F(ConfirmQuitTest, TheQuestionIsATitledDialogOfTheGameWindowModalToItAlone) {
  mainFrame()->show();
  auto box = makeQuitQuestionBox(mainFrame());
  box->open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  EXPECT_EQ(box->windowType(), Qt::Dialog);
  ASSERT_NE(box->windowHandle(), nullptr);
  EXPECT_EQ(box->windowHandle()->type(), Qt::Dialog);
  EXPECT_TRUE(box->windowFlags() & Qt::WindowTitleHint);
  EXPECT_EQ(box->windowModality(), Qt::WindowModal);
  EXPECT_EQ(box->parentWidget(), mainFrame());
  EXPECT_EQ(box->windowHandle()->transientParent(), mainFrame()->windowHandle());
  box->done(QMessageBox::No);
}

TEST_F(ConfirmQuitTest, AsksAllTheSameWhenTheGameCannotBeHad) {
  AnsweringRunner player(run, QMessageBox::Yes);
  enterState(world(), GameState::Playing);
  ForeignHold stuckGame(world());
  EXPECT_TRUE(gameWindowEvents()->confirmQuit());
  EXPECT_EQ(player.seen().size(), 1u);
  EXPECT_FALSE(gameCouldTick(world()));  // still the game thread's
}

TEST_F(ConfirmQuitTest, TheQuitCommandEndsTheMessageLoopOnlyWhenAgreed) {
  struct Case {
    QMessageBox::StandardButton answer;
    bool ends;
  };
  for (Case c : {Case{QMessageBox::Yes, true}, Case{QMessageBox::No, false}}) {
    AnsweringRunner player(run, c.answer);
    enterState(world(), GameState::Playing);
    QTimer::singleShot(0, [this] { menuItem(MenuItem::Quit)->trigger(); });
    // When the command does not end the loop, this ends it with another code.
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(5); });
    fallback.start(300);
    EXPECT_EQ(QApplication::exec(), c.ends ? 0 : 5);
    EXPECT_EQ(player.seen().size(), 1u);
  }
}

// The window manager's close (Alt+F4, the title bar's button) takes the Quit command's way.
TEST_F(ConfirmQuitTest, ClosingTheFrameAsksDuringAGameAndNoPlaysOn) {
  struct Case {
    GameState state;
    QMessageBox::StandardButton answer;
    bool asks;
    bool ends;
  };
  const Case cases[] = {
      {GameState::Playing, QMessageBox::No, true, false},
      {GameState::WaveEnded, QMessageBox::No, true, false},
      {GameState::Playing, QMessageBox::Yes, true, true},
      {GameState::Title, QMessageBox::No, false, true},
      {GameState::GameOver, QMessageBox::No, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(c.state) << ", answer " << c.answer);
    AnsweringRunner player(run, c.answer);
    enterState(world(), c.state);
    mainFrame()->show();
    QTimer::singleShot(0, [this] { mainFrame()->close(); });
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(5); });
    fallback.start(300);
    EXPECT_EQ(QApplication::exec(), c.ends ? 0 : 5);
    EXPECT_EQ(player.seen().size(), c.asks ? 1u : 0u);
    if (c.asks) {
      EXPECT_EQ(player.seen()[0].text, question);
    }
    // The frame stays: a close that was answered No leaves the game on the screen.
    EXPECT_TRUE(mainFrame()->isVisible());
    EXPECT_EQ(world().gameState, c.state);
  }
}

// Each run has its own end: the quit one run posts ends the loop and that run only, and a quit
// still queued when its run is gone reaches nothing of it.
TEST(WindowRunTest, AQuitPostedEndsOnlyItsOwnRun) {
  // A quit that never comes ends the loop with another code.
  QTimer fallback;
  fallback.setInterval(2000);
  QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(5); });
  fallback.start();
  WindowRun first;
  WindowRun second;
  first.quitEventLoop();
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(first.quitPosted());
  EXPECT_TRUE(first.programEnding());
  EXPECT_FALSE(second.quitPosted());
  EXPECT_FALSE(second.programEnding());
  {
    WindowRun gone;
    gone.quitEventLoop();
  }
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(second.programEnding());
}

}  // namespace
