// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The window sizes: the client area for each size, the clamp stored back, the menu's check marks,
// the surface following the window, and a resize that cannot have the game.
#include "shell/window_sizing.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

#include "core/game_commands.h"
#include "core/game_control.h"
#include "render/surface.h"
#include "shell/client_widget.h"
#include "shell/game_menu.h"
#include "shell/main_frame.h"
#include "shell/profile.h"
#include "sound/settings.h"
#include "tests/shell/shell_fixture.h"

namespace {

using WindowSizingTest = ShellTest;

// Gives the one checked size, or 0 when none is. With 5 and 8 checked it goes from 5 to -1, and a
// further mark leaves it at -1, which also counts as set.
int checkedSize(const MainFrame& frame) {
  int checked = 0;
  for (int n = 4; n <= 9; ++n) {
    if (frame.menuItem(windowSizeItem(n))->isChecked()) checked = checked ? -1 : n;
  }
  return checked;  // -1 when more than one is checked
}

TEST_F(WindowSizingTest, EachSizeGivesItsClientAreaAndSurfaceAndOneCheckMark) {
  for (int n = 4; n <= 9; ++n) {
    SCOPED_TRACE(n);
    menuItem(windowSizeItem(n))->trigger();
    EXPECT_EQ(settings.windowSize, n);
    // The client area is two pixels higher than wide: size 5 gives 500 by 502.
    EXPECT_EQ(clientWindow()->size(), QSize(100 * n, 100 * n + 2));
    EXPECT_EQ(surface().width(), 100 * n);
    EXPECT_EQ(surface().height(), 100 * n + 2);
    EXPECT_EQ(mainFrame()->size(), QSize(100 * n, 100 * n + 2 + mainFrame()->menuBar()->height()));
    EXPECT_EQ(checkedSize(*mainFrame()), n);
  }
}

// Qt flips a checkable action's mark at each trigger unless an exclusive group holds it, so a
// second choice could otherwise leave no size checked.
TEST_F(WindowSizingTest, ChoosingTheCheckedSizeKeepsItChecked) {
  menuItem(windowSizeItem(6))->trigger();
  menuItem(windowSizeItem(6))->trigger();
  EXPECT_EQ(checkedSize(*mainFrame()), 6);
}

TEST_F(WindowSizingTest, TheDefaultSizeFitsTheScreenAndIsStoredAsANumber) {
  menuItem(MenuItem::DefaultSize)->trigger();
  const FrameDecorations d = measureFrameDecorations(*mainFrame());
  // Whole hundreds only: a screen 768 high with a title bar of 30, a menu of 20 and borders of 4
  // leaves 700, so 7. A screen 1200 high gives 11, which the clamp below brings to 9.
  const int fits =
      (mainFrame()->screenHeight() - 10 - d.titleBarHeight - d.menuHeight - 2 * d.borderHeight) / 100;
  EXPECT_EQ(settings.windowSize, std::clamp(fits, 4, 9));
  EXPECT_EQ(checkedSize(*mainFrame()), settings.windowSize);
  EXPECT_FALSE(menuItem(MenuItem::DefaultSize)->isChecked());
}

TEST_F(WindowSizingTest, AStoredSizeOutsideTheRangeIsShownClampedAndSavedSo) {
  QTemporaryDir directory;
  profile.formPath(directory.path().toStdString());
  // One size below the range and one above it, so both ends of the clamp are tried.
  for (auto [storedSize, shown] : {std::pair{3, 4}, std::pair{12, 9}}) {
    SCOPED_TRACE(storedSize);
    settings.windowSize = storedSize;
    profile.save(0, 0);
    profile.read();
    applyWindowSize(*mainFrame(), commands(), run, settings.windowSize);
    updateWindowSizeMenu(*mainFrame(), settings.windowSize);
    EXPECT_EQ(clientWindow()->width(), 100 * shown);
    EXPECT_EQ(checkedSize(*mainFrame()), shown);
    // The second save and read make the last check cover what the profile keeps, not just what the
    // window shows.
    profile.save(0, 0);
    profile.read();
    EXPECT_EQ(settings.windowSize, shown);
  }
}

TEST_F(WindowSizingTest, WhenTheGameCannotBeHadTheSizeIsStoredButTheWindowStays) {
  menuItem(windowSizeItem(5))->trigger();
  {
    // The hold lasts for this block only, so the resize is asked for while another thread has the
    // mutex. The setting and check mark move to 8, while window and surface keep the 500 of size
    // 5.
    ForeignHold busyTick(world());
    menuItem(windowSizeItem(8))->trigger();
  }
  EXPECT_EQ(settings.windowSize, 8);
  EXPECT_EQ(checkedSize(*mainFrame()), 8);
  EXPECT_EQ(clientWindow()->width(), 500);
  EXPECT_EQ(surface().width(), 500);
}

}  // namespace
