// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The menu table and its Qt realisation (mnemonics marked with '&').
#include "shell/game_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace {

enum class Kind { Submenu, Command, Separator };

struct MenuEntry {
  std::optional<MenuItem> parent;  // none: the menu bar
  std::optional<MenuItem> id;      // none: a separator
  Kind kind;
  const char* text;
  // The item's shortcuts as Qt's portable text, "; " between two; null: none. --help lists them
  // from here too, so the keys a player reads are the keys the menu takes.
  const char* keys = nullptr;
};

using enum MenuItem;
constexpr std::nullopt_t menuBar = std::nullopt;
constexpr std::nullopt_t separator = std::nullopt;

// clang-format off
// Alt+Q, whether or not it comes as a capital, quits from anywhere in the window. P, Pause and F1
// are the keys players expect of a game. As shortcuts of the items they take the items' way: a
// disabled Pause ignores them, and a dialog of the game window, being the active window, keeps
// them from the game.
constexpr MenuEntry menuTable[] = {
    // parent     id             kind              text              keys
    {menuBar,      Game,          Kind::Submenu,    "&Game"},
    {Game,         New,           Kind::Command,    "&New"},
    {Game,         Restart,       Kind::Command,    "&Restart"},
    {Game,         separator,     Kind::Separator,  nullptr},
    {Game,         Title,         Kind::Command,    "&Title"},
    {Game,         HighScores,    Kind::Command,    "&High scores"},
    {Game,         Introduction,  Kind::Command,    "&Introduction"},
    {Game,         separator,     Kind::Separator,  nullptr},
    {Game,         Quit,          Kind::Command,    "&Quit",          "Alt+Q; Alt+Shift+Q"},
    {menuBar,      Options,       Kind::Submenu,    "&Options"},
    {Options,      Sound,         Kind::Command,    "&Sound"},
    {Options,      separator,     Kind::Separator,  nullptr},
    {Options,      WindowSize,    Kind::Submenu,    "&Window size"},
    {WindowSize,   DefaultSize,   Kind::Command,    "&Default"},
    {WindowSize,   separator,     Kind::Separator,  nullptr},
    {WindowSize,   Size400,       Kind::Command,    "&400"},
    {WindowSize,   Size500,       Kind::Command,    "&500"},
    {WindowSize,   Size600,       Kind::Command,    "&600"},
    {WindowSize,   Size700,       Kind::Command,    "&700"},
    {WindowSize,   Size800,       Kind::Command,    "&800"},
    {WindowSize,   Size900,       Kind::Command,    "&900"},
    {Options,      FullScreen,    Kind::Command,    "&Full screen",   "F11"},
    {menuBar,      Pause,         Kind::Command,    "&Pause",         "P; Pause"},
    {menuBar,      Help,          Kind::Command,    "&Help",          "F1"},
};
// clang-format on

// The Window size menu's items, from window size 4 up.
constexpr MenuItem sizeItems[] = {Size400, Size500, Size600, Size700, Size800, Size900};
constexpr int smallestSizeItem = 4;

QList<QKeySequence> shortcutsOf(const MenuEntry& entry) {
  return QKeySequence::listFromString(QString::fromLatin1(entry.keys), QKeySequence::PortableText);
}

bool isSizeItem(MenuItem id) {
  return std::find(std::begin(sizeItems), std::end(sizeItems), id) != std::end(sizeItems);
}

}  // namespace

MenuItem windowSizeItem(int windowSize) {
  const int index = std::clamp(windowSize - smallestSizeItem, 0, static_cast<int>(std::size(sizeItems)) - 1);
  return sizeItems[index];
}

GameMenu::GameMenu(QMenuBar& bar) {
  std::map<MenuItem, QMenu*> submenus;
  for (const MenuEntry& entry : menuTable) {
    QMenu* parent = entry.parent ? submenus[*entry.parent] : nullptr;
    QString text = entry.text ? QString::fromLatin1(entry.text) : QString();
    QAction* item = nullptr;
    switch (entry.kind) {
      case Kind::Separator:
        parent->addSeparator();
        continue;
      case Kind::Submenu: {
        QMenu* sub = parent ? parent->addMenu(text) : bar.addMenu(text);
        submenus[*entry.id] = sub;
        item = sub->menuAction();
        break;
      }
      case Kind::Command:
        item = parent ? parent->addAction(text) : bar.addAction(text);
        break;
    }
    items_[*entry.id] = item;
    if (isSizeItem(*entry.id) || entry.id == FullScreen) item->setCheckable(true);
    if (entry.keys) item->setShortcuts(shortcutsOf(entry));
  }
}

QString menuKeysHelp() {
  QString help = QStringLiteral("Keys:\n");
  for (const MenuEntry& entry : menuTable) {
    if (!entry.keys) continue;
    QStringList keys;
    // A capital's Shift variant is the same key to a player.
    for (const QKeySequence& key : shortcutsOf(entry))
      if (!(key[0].keyboardModifiers() & Qt::ShiftModifier)) keys << key.toString(QKeySequence::PortableText);
    help += QStringLiteral("  %1  %2\n")
                .arg(keys.join(QStringLiteral(", ")), -13)
                .arg(QString::fromLatin1(entry.text).remove('&'));
  }
  return help;
}

QAction* GameMenu::item(MenuItem id) const {
  auto found = items_.find(id);
  return found == items_.end() ? nullptr : found->second.data();
}
