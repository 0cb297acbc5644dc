// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game window's menu: item ids, the layout table, and looking items up by id.
#pragma once

#include <QPointer>
#include <functional>
#include <map>

#include "screens/menu_items.h"

class QAction;
class QMenuBar;

namespace menu {
inline constexpr int game = 200;
inline constexpr int newGame = 111;
inline constexpr int restart = 205;
inline constexpr int title = 207;
inline constexpr int highScores = 208;
inline constexpr int introduction = 209;
inline constexpr int quit = 203;
inline constexpr int options = 210;
inline constexpr int sound = 216;
inline constexpr int windowSize = 230;
inline constexpr int defaultSize = 211;
inline constexpr int size400 = 234;  // 234 to 239: 400 to 900, the size being the id mod 10
inline constexpr int size900 = 239;
inline constexpr int fullScreen = 217;
inline constexpr int pause = menuPause;
inline constexpr int help = 204;
}  // namespace menu

// A menu bar's items, filled from the menu table and found by their ids. The bar owns them.
class GameMenu {
 public:
  // `command` receives the id of each item chosen.
  GameMenu(QMenuBar& bar, const std::function<void(int id)>& command);
  // The item (or submenu item) with that id; null when there is none or the bar is gone.
  QAction* item(int id) const;

 private:
  std::map<int, QPointer<QAction>> items_;
};

// The game window's item with that id; null when there is none or the window is gone.
QAction* menuItem(int id);
