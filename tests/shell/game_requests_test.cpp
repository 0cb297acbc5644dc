// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Requests from the game thread reach the window through Qt's event queue: sounds, the name
// dialog, menu items and error boxes.

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <thread>

#include "core/game_thread.h"
#include "platform/error_report.h"
#include "platform/game_window.h"
#include "shell/game_menu.h"
#include "shell/name_dialog.h"
#include "tests/shell/dialog_driver.h"
#include "tests/shell/shell_fixture.h"

namespace {

using GameRequestsTest = ShellTest;

// Short-lived threads stand in for the game thread and make requests of the window, while the
// test's own thread serves Qt's queue and checks the effect. Where the requesting thread waits for
// an answer, the queue is served first and the thread joined afterwards; the other order would
// block the window's thread while the request still needs it.
TEST_F(GameRequestsTest, TheNameRequestAlwaysLetsTheWaitingGameThreadGoOn) {
  DialogDriver<NameDialog> player([](NameDialog& dialog) { dialog.doneButton()->click(); });
  world().dialogDoneEvent.reset();
  std::thread gameThread([this] {
    surface().window().askHighScoreName();
    world().dialogDoneEvent.waitFor(std::chrono::seconds(5));
  });
  EXPECT_TRUE(QTest::qWaitFor([this] { return world().dialogDoneEvent.isPosted(); }, 5000));
  gameThread.join();
}

TEST_F(GameRequestsTest, MenuItemsChangedFromTheGameThreadChangeOnTheWindowsThread) {
  // The thread has ended before the first check, so the item is still enabled only because the
  // change sits in the queue.
  std::thread([this] { surface().window().enablePause(false); }).join();
  EXPECT_TRUE(menuItem(MenuItem::Pause)->isEnabled());  // not before the queue is served
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(menuItem(MenuItem::Pause)->isEnabled());
  // Called on the window's own thread, the change takes effect at once, with no queue to serve.
  surface().window().enablePause(true);
  EXPECT_TRUE(menuItem(MenuItem::Pause)->isEnabled());
}

TEST_F(GameRequestsTest, AnErrorFromTheGameThreadIsShownOnTheWindowsThreadWhileItWaits) {
  // The runner must be in place before the thread starts, as it answers the box that the failure
  // brings up.
  AnsweringRunner player(run, QMessageBox::Ok);
  // Atomic because the other thread writes it.
  std::atomic<bool> returned{false};
  std::thread gameThread([this, &returned] {
    reportFailure(surface().window(), "Starting the timer", 8);
    returned = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&player] { return !player.seen().empty(); }, 5000));
  gameThread.join();
  EXPECT_TRUE(returned);
  ASSERT_EQ(player.seen().size(), 1u);
  const SeenBox box = player.seen()[0];
  EXPECT_TRUE(box.onGuiThread);
  EXPECT_EQ(box.title, "ERROR");
  EXPECT_EQ(box.text, "Starting the timer failed (8)");
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons, QMessageBox::Ok);
}

}  // namespace
