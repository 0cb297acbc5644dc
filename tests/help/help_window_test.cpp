// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The help window: its notebook of pages, the one window that opens, and its keys.
#include "help/help_window.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "help/help_pages.h"
#include "help/help_text.h"
#include "platform/game_window.h"
#include "platform/resources.h"

namespace {

class HelpWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    game_.setWindowTitle("game");
    game_.resize(400, 400);
    game_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&game_));
  }
  void TearDown() override {
    help_.close();
    flushDeletes();
  }

  // A null receiver means every object with a pending deleteLater. Qt delivers those events when
  // control returns to an event loop, which a test body does not do by itself.
  static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  HelpWindow* open() {
    help_.show(&game_, errors_);
    HelpWindow* help = help_.window();
    EXPECT_NE(help, nullptr);
    if (help) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(help));
    }
    return help;
  }

  // The cast is unchecked: it holds only while each tab's widget is itself the text view, not a
  // container around one.
  static QString shownText(HelpWindow& help) {
    return static_cast<QPlainTextEdit*>(help.notebook()->currentWidget())->toPlainText();
  }

  // The label is found by its object name, so renaming it in the window makes this dereference
  // null.
  static QString statusText(HelpWindow& help) { return help.findChild<QLabel*>("status")->text(); }

  QWidget game_;
  NullGameWindow errors_;
  HelpWindows help_;
};

// Counts real top-level widgets instead of asking helpWindow(), so a second window that
// helpWindow() does not return would still be noticed. Hidden ones are left out.
int helpWindowCount() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (dynamic_cast<HelpWindow*>(widget) && widget->isVisible()) ++count;
  return count;
}

}  // namespace

TEST_F(HelpWindowTest, OpensOnTheIntroductionWithItsTitleAndSize) {
  HelpWindow* help = open();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Tibbon Online Help");
  EXPECT_EQ(help->currentPage(), 0);
  EXPECT_EQ(statusText(*help), "Page 1 of 1 in Introduction");
  EXPECT_EQ(shownText(*help), *loadHelpText(500, errors_));
  EXPECT_TRUE(help->notebook()->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == help->notebook());
  // Sized from its font, and no child of the game window.
  const QFontMetrics metrics(help->font());
  EXPECT_EQ(help->width(), 88 * metrics.averageCharWidth() + 40);
  EXPECT_EQ(help->parentWidget(), nullptr);
  EXPECT_EQ(help->font().pointSize(), 10);
}

TEST_F(HelpWindowTest, PagesComeInOrderUnderTheirTopicsTabs) {
  HelpWindow* help = open();
  ASSERT_NE(help, nullptr);
  QTabWidget* notebook = help->notebook();
  const QStringList tabs = {"Introduction", "How To Play", "Main Menu", "Game Menu", "Options Menu"};
  ASSERT_EQ(notebook->count(), tabs.size());
  for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(notebook->tabText(i), tabs[i]);

  struct Page {
    int resourceId;
    int tab;
    const char* status;
  };
  const Page pages[] = {
      {500, 0, "Page 1 of 1 in Introduction"}, {510, 1, "Page 1 of 3 in How To Play"},
      {511, 1, "Page 2 of 3 in How To Play"},  {512, 1, "Page 3 of 3 in How To Play"},
      {520, 2, "Page 1 of 1 in Main Menu"},    {530, 3, "Page 1 of 1 in Game Menu"},
      {540, 4, "Page 1 of 1 in Options Menu"},
  };
  ASSERT_EQ(helpPages().size(), std::size(pages));
  // Turned with the page button, one page after another through the whole notebook.
  QToolButton* next = help->findChild<QToolButton*>("nextPage");
  for (size_t i = 0; i < std::size(pages); ++i) {
    SCOPED_TRACE(pages[i].resourceId);
    EXPECT_EQ(helpPages()[i].resourceId, pages[i].resourceId);
    EXPECT_EQ(help->currentPage(), static_cast<int>(i));
    EXPECT_EQ(notebook->currentIndex(), pages[i].tab);
    EXPECT_EQ(statusText(*help), pages[i].status);
    EXPECT_EQ(help->statusLine(), pages[i].status);
    EXPECT_EQ(shownText(*help), *loadHelpText(pages[i].resourceId, errors_));
    next->click();
  }
  // Past the last page nothing turns; back goes one page at a time, across topics.
  EXPECT_EQ(help->currentPage(), 6);
  help->findChild<QToolButton*>("previousPage")->click();
  help->findChild<QToolButton*>("previousPage")->click();
  help->findChild<QToolButton*>("previousPage")->click();
  EXPECT_EQ(statusText(*help), "Page 3 of 3 in How To Play");
  // The keyboard turns pages too.
  QTest::keyClick(help, Qt::Key_PageUp, Qt::AltModifier);
  EXPECT_EQ(statusText(*help), "Page 2 of 3 in How To Play");
  QTest::keyClick(help, Qt::Key_PageDown, Qt::AltModifier);
  EXPECT_EQ(statusText(*help), "Page 3 of 3 in How To Play");
  // Choosing a topic's tab shows its first page.
  notebook->setCurrentIndex(4);
  EXPECT_EQ(statusText(*help), "Page 1 of 1 in Options Menu");
  notebook->setCurrentIndex(1);
  EXPECT_EQ(statusText(*help), "Page 1 of 3 in How To Play");
  EXPECT_EQ(shownText(*help), *loadHelpText(510, errors_));
}

TEST_F(HelpWindowTest, OpensOnceAndComesToTheFrontWhenAskedAgain) {
  HelpWindow* help = open();
  ASSERT_NE(help, nullptr);
  help->turnToPage(3);
  game_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game_));

  help_.show(&game_, errors_);
  EXPECT_EQ(help_.window(), help);
  EXPECT_EQ(helpWindowCount(), 1);
  EXPECT_TRUE(QTest::qWaitForWindowActive(help));
  EXPECT_EQ(help->currentPage(), 3);

  // A minimised help window comes back.
  help->showMinimized();
  help_.show(&game_, errors_);
  EXPECT_EQ(help_.window(), help);
  EXPECT_FALSE(help->isMinimized());
}

TEST_F(HelpWindowTest, DoneAltDAndClosingEndIt) {
  for (int way = 0; way < 4; ++way) {
    SCOPED_TRACE(way);
    HelpWindow* help = open();
    ASSERT_NE(help, nullptr);
    if (way == 0) QTest::keyClick(help, Qt::Key_D, Qt::AltModifier);
    if (way == 1) QTest::keyClick(help, Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
    if (way == 2) help->findChild<QAbstractButton*>("done")->click();
    if (way == 3) help->close();
    flushDeletes();
    EXPECT_EQ(help_.window(), nullptr);
    EXPECT_EQ(helpWindowCount(), 0);
  }
  // The next Help command opens a new window on the first page.
  HelpWindow* help = open();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->currentPage(), 0);
}

TEST_F(HelpWindowTest, AltDInTheGameWindowLeavesItOpen) {
  HelpWindow* help = open();
  ASSERT_NE(help, nullptr);
  game_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game_));
  QTest::keyClick(&game_, Qt::Key_D, Qt::AltModifier);
  flushDeletes();
  EXPECT_EQ(help_.window(), help);
}

// The game's dialogs are modal to the game window only: the help window still takes keys.
TEST_F(HelpWindowTest, StaysUsableWhileTheGameWindowShowsAModalDialog) {
  HelpWindow* help = open();
  ASSERT_NE(help, nullptr);
  QDialog dialog(&game_);
  dialog.setWindowModality(Qt::WindowModal);
  bool helpTookKeys = false;
  bool gameBlocked = false;
  // exec() blocks, so the checks are queued to run inside its event loop. Each path through the
  // lambda has to reject the dialog, or exec() would not return. Capturing by reference works
  // because the locals outlive that call. Both flags start false, so the early return fails the
  // test.
  QTimer::singleShot(0, [&] {
    // Through the window system, where modal blocking is applied.
    help->activateWindow();
    if (!QTest::qWaitForWindowActive(help)) return dialog.reject();
    QTest::keyClick(help->windowHandle(), Qt::Key_PageDown, Qt::AltModifier);
    helpTookKeys = help->currentPage() == 1;
    gameBlocked = QApplication::activeModalWidget() == &dialog;
    dialog.reject();
  });
  dialog.exec();
  EXPECT_TRUE(gameBlocked);
  EXPECT_TRUE(helpTookKeys);
}

TEST_F(HelpWindowTest, GoesWithTheGameWindow) {
  auto game = std::make_unique<QWidget>();
  game->show();
  help_.show(game.get(), errors_);
  ASSERT_NE(help_.window(), nullptr);
  game.reset();
  EXPECT_EQ(help_.window(), nullptr);
}

// Opening and closing the help window keeps nothing: after a few rounds for the caches of fonts
// and glyphs, a hundred more leave the heap in use within 8 KB a round. Each window's button
// pictures, which the style kept before, took some 22 KB a round here; what the allocator holds
// in its per-thread lists shows as in use too, 2 to 4 KB a round.
TEST_F(HelpWindowTest, OpeningAndClosingKeepsNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator does not keep the counts below";
#else
  auto round = [this] {
    help_.show(nullptr, errors_);
    help_.window()->grab();
    help_.close();
    flushDeletes();
    // The window system's reports of each window wait in Qt's queue until the loop runs.
    QCoreApplication::processEvents();
  };
  for (int i = 0; i < 10; ++i) round();
  const size_t before = mallinfo2().uordblks;
  constexpr int rounds = 100;
  for (int i = 0; i < rounds; ++i) round();
  const size_t after = mallinfo2().uordblks;
  EXPECT_LT(after, before + rounds * 8192) << "grew by " << (after - before) / rounds << " bytes a round";
#endif
}
