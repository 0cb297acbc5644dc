// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The menu table and its Qt realisation (mnemonics marked with '&').
#include "shell/game_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <map>

namespace {

enum class Kind { Submenu, Command, Separator };

struct MenuEntry {
  int parent;  // 0: the menu bar
  int id;      // 0: a separator
  Kind kind;
  const char* text;
};

// clang-format off
constexpr MenuEntry menuTable[] = {
    // parent             id                  kind              text
    {0,                   menu::game,         Kind::Submenu,    "&Game"},
    {menu::game,          menu::newGame,      Kind::Command,    "&New"},
    {menu::game,          menu::restart,      Kind::Command,    "&Restart"},
    {menu::game,          0,                  Kind::Separator,  nullptr},
    {menu::game,          menu::title,        Kind::Command,    "&Title"},
    {menu::game,          menu::highScores,   Kind::Command,    "&High scores"},
    {menu::game,          menu::introduction, Kind::Command,    "&Introduction"},
    {menu::game,          0,                  Kind::Separator,  nullptr},
    {menu::game,          menu::quit,         Kind::Command,    "&Quit"},
    {0,                   menu::options,      Kind::Submenu,    "&Options"},
    {menu::options,       menu::sound,        Kind::Command,    "&Sound"},
    {menu::options,       0,                  Kind::Separator,  nullptr},
    {menu::options,       menu::windowSize,   Kind::Submenu,    "&Window size"},
    {menu::windowSize,    menu::defaultSize,  Kind::Command,    "&Default"},
    {menu::windowSize,    0,                  Kind::Separator,  nullptr},
    {menu::windowSize,    234,                Kind::Command,    "&400"},
    {menu::windowSize,    235,                Kind::Command,    "&500"},
    {menu::windowSize,    236,                Kind::Command,    "&600"},
    {menu::windowSize,    237,                Kind::Command,    "&700"},
    {menu::windowSize,    238,                Kind::Command,    "&800"},
    {menu::windowSize,    239,                Kind::Command,    "&900"},
    {menu::options,       menu::fullScreen,   Kind::Command,    "&Full screen"},
    {0,                   menu::pause,        Kind::Command,    "&Pause"},
    {0,                   menu::help,         Kind::Command,    "&Help"},
};
// clang-format on

bool isSizeItem(int id) { return id >= menu::size400 && id <= menu::size900; }

}  // namespace

GameMenu::GameMenu(QMenuBar& bar, const std::function<void(int id)>& command) {
  std::map<int, QMenu*> submenus;
  for (const MenuEntry& entry : menuTable) {
    QMenu* parent = entry.parent ? submenus[entry.parent] : nullptr;
    QString text = entry.text ? QString::fromLatin1(entry.text) : QString();
    QAction* item = nullptr;
    switch (entry.kind) {
      case Kind::Separator:
        parent->addSeparator();
        continue;
      case Kind::Submenu: {
        QMenu* sub = parent ? parent->addMenu(text) : bar.addMenu(text);
        submenus[entry.id] = sub;
        item = sub->menuAction();
        break;
      }
      case Kind::Command:
        item = parent ? parent->addAction(text) : bar.addAction(text);
        QObject::connect(item, &QAction::triggered, item, [command, id = entry.id] { command(id); });
        break;
    }
    items_[entry.id] = item;
    if (isSizeItem(entry.id) || entry.id == menu::fullScreen) item->setCheckable(true);
  }
  items_[menu::fullScreen]->setShortcut(QKeySequence(Qt::Key_F11));
  // Alt+Q, whether or not it comes as a capital, quits from anywhere in the window.
  items_[menu::quit]->setShortcuts(
      {QKeySequence(Qt::ALT | Qt::Key_Q), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Q)});
  // The keys players expect of a game. As shortcuts of the items they take the items' way: a
  // disabled Pause ignores them, and a dialog of the game window, being the active window,
  // keeps them from the game.
  items_[menu::pause]->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  items_[menu::help]->setShortcut(QKeySequence(Qt::Key_F1));
}

QAction* GameMenu::item(int id) const {
  auto found = items_.find(id);
  return found == items_.end() ? nullptr : found->second.data();
}
