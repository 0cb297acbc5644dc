// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The menu, item for item, and the keys that reach it.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "shell/game_menu.h"
#include "shell/main_frame.h"
#include "tests/shell/shell_fixture.h"

namespace {

using MenuTest = ShellTest;

// One line per item: its depth, then its text, "--" for a separator, "[ ]" for a check mark.
void describe(const QList<QAction*>& actions, int depth, std::string& out) {
  for (QAction* action : actions) {
    // Two spaces a level: "&Default" lies at depth 2, under Options and Window size, and so starts
    // with four.
    out += std::string(2 * depth, ' ');
    out += action->isSeparator() ? "--" : action->text().toStdString();
    // The mark comes after the text, so an item that gains or loses its check mark changes the
    // layout as much as a new text does.
    if (action->isCheckable()) out += " [ ]";
    out += '\n';
    // A submenu is written right below the item that opens it, before that item's next sibling;
    // the text therefore reads as the menu does from top to bottom.
    if (action->menu()) describe(action->menu()->actions(), depth + 1, out);
  }
}

// The whole tree is compared as one text, so an item moved, added, dropped or given another access
// key fails here; a change to the menu needs the same change in this text.
TEST_F(MenuTest, TheMenuHoldsEveryItemInOrder) {
  std::string layout;
  describe(mainFrame()->menuBar()->actions(), 0, layout);
  EXPECT_EQ(layout,
            "&Game\n"
            "  &New\n"
            "  &Restart\n"
            "  --\n"
            "  &Title\n"
            "  &High scores\n"
            "  &Introduction\n"
            "  --\n"
            "  &Quit\n"
            "&Options\n"
            "  &Sound\n"
            "  --\n"
            "  &Window size\n"
            "    &Default\n"
            "    --\n"
            "    &400 [ ]\n"
            "    &500 [ ]\n"
            "    &600 [ ]\n"
            "    &700 [ ]\n"
            "    &800 [ ]\n"
            "    &900 [ ]\n"
            "  &Full screen [ ]\n"
            "&Pause\n"
            "&Help\n");
}

TEST_F(MenuTest, TheMenuBarStaysInTheWindowAndAltQQuits) {
  // A native menu bar would be handed to the desktop and could be shown outside the window.
  EXPECT_FALSE(mainFrame()->menuBar()->isNativeMenuBar());
  const QList<QKeySequence> keys = menuItem(MenuItem::Quit)->shortcuts();
  // Asks whether the list contains the keys, so Quit may have further shortcuts. Alt+Q with Shift
  // held is a key sequence of its own and has to be listed beside the plain one.
  EXPECT_TRUE(keys.contains(QKeySequence(Qt::ALT | Qt::Key_Q)));
  EXPECT_TRUE(keys.contains(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Q)));
}

TEST_F(MenuTest, EachItemIsFoundWithItsText) {
  struct Item {
    MenuItem id;
    const char* text;
  };
  using enum MenuItem;
  for (Item item :
       {Item{New, "&New"}, Item{Restart, "&Restart"}, Item{Title, "&Title"}, Item{HighScores, "&High scores"},
        Item{Introduction, "&Introduction"}, Item{Quit, "&Quit"}, Item{Sound, "&Sound"},
        Item{WindowSize, "&Window size"}, Item{DefaultSize, "&Default"}, Item{Size400, "&400"},
        Item{Size900, "&900"}, Item{Pause, "&Pause"}, Item{Help, "&Help"}, Item{Game, "&Game"},
        Item{Options, "&Options"}, Item{FullScreen, "&Full screen"}}) {
    SCOPED_TRACE(item.text);
    // Stops the test here, as the next line follows the pointer.
    ASSERT_NE(menuItem(item.id), nullptr);
    EXPECT_EQ(menuItem(item.id)->text().toStdString(), item.text);
  }
  // The number is the size in hundreds: 4 must give "&400" and 9 "&900". This also covers 500 to
  // 800, which the list above leaves out.
  for (int n = 4; n <= 9; ++n)
    EXPECT_EQ(menuItem(windowSizeItem(n))->text().toStdString(), "&" + std::to_string(100 * n));
}

}  // namespace
