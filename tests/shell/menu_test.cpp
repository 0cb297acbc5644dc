// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The menu, item for item, and the keys that reach it.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "shell/game_menu.h"
#include "shell/game_windows.h"
#include "shell/main_frame.h"
#include "tests/shell/shell_fixture.h"

namespace {

using MenuTest = ShellTest;

// One line per item: its depth, then its text, "--" for a separator, "[ ]" for a check mark.
void describe(const QList<QAction*>& actions, int depth, std::string& out) {
  // The walk is depth first: an item's submenu is described right after the item's own line, one
  // depth further in, so the text follows the order a player reads. Each depth adds two spaces:
  // "&400" sits at depth 2 and so starts after four.
  for (QAction* action : actions) {
    out += std::string(2 * depth, ' ');
    out += action->isSeparator() ? "--" : action->text().toStdString();
    // The mark shows that an item can be checked, not whether it is, so the expected layout holds
    // for whichever window size is current.
    if (action->isCheckable()) out += " [ ]";
    out += '\n';
    if (action->menu()) describe(action->menu()->actions(), depth + 1, out);
  }
}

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
  // A native menu bar may be taken out of the window by the desktop, so Qt must be told to keep it
  // inside.
  EXPECT_FALSE(mainFrame()->menuBar()->isNativeMenuBar());
  const QList<QKeySequence> keys = menuItem(menu::quit)->shortcuts();
  EXPECT_TRUE(keys.contains(QKeySequence(Qt::ALT | Qt::Key_Q)));
  // Qt treats Alt+Shift+Q as a sequence of its own, so it has to be listed besides Alt+Q.
  EXPECT_TRUE(keys.contains(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Q)));
}

TEST_F(MenuTest, TheItemsAreFoundByTheirIds) {
  struct Item {
    int id;
    const char* text;
  };
  // The ids are written as numbers, not as menu:: constants, so a renumbered item fails here.
  // Items that open a submenu, such as 200 and 230, must be found too.
  for (Item item :
       {Item{111, "&New"}, Item{205, "&Restart"}, Item{207, "&Title"}, Item{208, "&High scores"},
        Item{209, "&Introduction"}, Item{203, "&Quit"}, Item{216, "&Sound"}, Item{230, "&Window size"},
        Item{211, "&Default"}, Item{234, "&400"}, Item{239, "&900"}, Item{206, "&Pause"}, Item{204, "&Help"},
        Item{200, "&Game"}, Item{210, "&Options"}, Item{217, "&Full screen"}}) {
    ASSERT_NE(menuItem(item.id), nullptr) << item.id;
    EXPECT_EQ(menuItem(item.id)->text().toStdString(), item.text);
  }
}

}  // namespace
