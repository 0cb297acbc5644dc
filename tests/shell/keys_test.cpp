// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The keys players expect besides the menu's: P and Pause as the Pause command, F1 as Help; none
// of them reaches the game while one of its dialogs is open.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "core/game_control.h"
#include "core/game_thread.h"
#include "help/help_window.h"
#include "shell/client_widget.h"
#include "shell/game_menu.h"
#include "shell/main_frame.h"
#include "shell/message_boxes.h"
#include "tests/shell/shell_fixture.h"

namespace {

class KeysTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    mainFrame()->show();
    mainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainFrame()));
  }
  void TearDown() override {
    if (world().paused) endPause(world());
    windows.help().close();
    ShellTest::TearDown();
  }

  // A key pressed where the player is: in the active window.
  void press(Qt::Key key) {
    QTest::keyClick(QApplication::activeWindow(), key);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
};

TEST_F(KeysTest, PAndPauseArePauseWhereTheCommandActs) {
  struct Case {
    const char* name;
    GameState state;
    bool itemEnabled;
    bool pauses;
  };
  const Case cases[] = {
      {"playing", GameState::Playing, true, true},
      {"Pause disabled in play", GameState::Playing, false, false},
      {"incoming wave (Pause disabled)", GameState::IncomingWave, false, false},
      {"title screen", GameState::Title, true, false},
  };
  for (const Case& c : cases) {
    for (Qt::Key key : {Qt::Key_P, Qt::Key_Pause}) {
      SCOPED_TRACE(testing::Message() << c.name << ", key " << QKeySequence(key).toString().toStdString());
      enterState(world(), c.state);
      menuItem(MenuItem::Pause)->setEnabled(c.itemEnabled);
      press(key);
      EXPECT_EQ(world().paused, c.pauses);
      EXPECT_EQ(gameCouldTick(world()), !c.pauses);
      press(key);  // and again: the pause ends as it began
      EXPECT_FALSE(world().paused);
      EXPECT_TRUE(gameCouldTick(world()));
    }
  }
  menuItem(MenuItem::Pause)->setEnabled(true);
}

TEST_F(KeysTest, F1OpensTheHelpWindow) {
  ASSERT_EQ(windows.help().window(), nullptr);
  press(Qt::Key_F1);
  ASSERT_NE(windows.help().window(), nullptr);
  EXPECT_TRUE(windows.help().window()->isVisible());
}

TEST_F(KeysTest, NoneReachesTheGameWhileOneOfItsDialogsIsOpen) {
  enterState(world(), GameState::Playing);
  auto box = makeQuitQuestionBox(mainFrame());
  box->open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
  for (Qt::Key key : {Qt::Key_P, Qt::Key_Pause, Qt::Key_F1}) {
    press(key);
    EXPECT_FALSE(world().paused) << QKeySequence(key).toString().toStdString();
    EXPECT_EQ(windows.help().window(), nullptr) << QKeySequence(key).toString().toStdString();
  }
  EXPECT_TRUE(box->isVisible());
  box->done(QMessageBox::No);
}

}  // namespace
