// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game window's menu: its items, the layout table, and looking items up.
#pragma once

#include <QPointer>
#include <QString>
#include <map>

class QAction;
class QMenuBar;

// Every item of the menu, submenus included: what the event handler connects its slots to and
// what the tests and the game's requests name.
enum class MenuItem {
  Game,
  New,
  Restart,
  Title,
  HighScores,
  Introduction,
  Quit,
  Options,
  Sound,
  WindowSize,
  DefaultSize,
  Size400,
  Size500,
  Size600,
  Size700,
  Size800,
  Size900,
  FullScreen,
  Pause,
  Help,
};

// The Window size menu's item for window size N (4 to 9: 400 to 900 pixels).
MenuItem windowSizeItem(int windowSize);

// A menu bar's items, filled from the menu table. The bar owns them.
class GameMenu {
 public:
  explicit GameMenu(QMenuBar& bar);
  // The item (or submenu item); null when the bar is gone.
  QAction* item(MenuItem id) const;

 private:
  std::map<MenuItem, QPointer<QAction>> items_;
};

// The menu's shortcuts as --help lists them: a "Keys:" heading, then a line for each item with
// keys, its keys and its text.
QString menuKeysHelp();
