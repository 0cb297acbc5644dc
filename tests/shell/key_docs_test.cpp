// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The keys the README and the manual page list, held against the shortcuts of the game's menu.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/game_menu.h"
#include "shell/main_frame.h"
#include "tests/shell/shell_fixture.h"

namespace {

using KeyDocs = ShellTest;

// Keys the window or the help window takes without a menu item, as the documents name them.
const std::set<std::string> keysBesideTheMenu = {
    "Button 1",                    // the blast, and the click on the planet between waves
    "Esc",                         // leaves full screen; in a menu or a dialog, Qt's own
    "Alt+PageDown", "Alt+PageUp",  // the help window's pages
    "Alt+D",                       // the help window's Done button
};

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Each shortcut of the menu, as the documents write it, with the item's text ("Full screen").
// A shortcut that differs from another only by Shift is the same key as a capital.
std::map<std::string, std::string> menuShortcuts(const QList<QAction*>& actions) {
  std::map<std::string, std::string> keys;
  for (QAction* action : actions) {
    if (action->menu()) keys.merge(menuShortcuts(action->menu()->actions()));
    const std::string item = action->text().remove('&').toStdString();
    for (const QKeySequence& key : action->shortcuts()) {
      std::string name = key.toString(QKeySequence::PortableText).toStdString();
      if (name.find("Shift+") != std::string::npos) continue;
      keys[name] = item;
    }
  }
  return keys;
}

std::string readSource(const std::string& path) {
  std::ifstream file(std::string(TIBBON_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The text from the line `from` up to the next line that starts with `next`.
std::string section(const std::string& text, const std::string& from, const std::string& next) {
  const size_t start = text.find("\n" + from + "\n");
  if (start == std::string::npos) return {};
  const size_t body = start + from.size() + 2;
  const size_t end = text.find("\n" + next, body);
  return text.substr(body, end == std::string::npos ? std::string::npos : end - body);
}

bool hasToken(const std::string& text, const std::string& token) {
  const std::regex word("(^|[^A-Za-z0-9+])" + std::regex_replace(token, std::regex(R"([+])"), R"(\+)") +
                        "($|[^A-Za-z0-9+])");
  return std::regex_search(text, word);
}

// The manual page's keys: each ".B KEY" or ".BR KEY ", " KEY" line after a ".TP", with the
// paragraph that follows it.
std::map<std::string, std::string> manPageKeys(const std::string& keysSection) {
  std::map<std::string, std::string> keys;
  std::istringstream lines(keysSection);
  std::string line;
  std::vector<std::string> current;
  bool afterTp = false;
  while (std::getline(lines, line)) {
    if (line == ".TP" || line == ".PP") {
      current.clear();
      afterTp = line == ".TP";
      continue;
    }
    if (afterTp && (line.rfind(".B ", 0) == 0 || line.rfind(".BR ", 0) == 0)) {
      afterTp = false;
      // .BR alternates bold and roman words; the roman ones are the quoted separators.
      const std::regex part(R"("[^"]*"|\S+)");
      const std::string words = line.substr(line.find(' ') + 1);
      if (line.rfind(".B ", 0) == 0) {
        current = {words};
      } else {
        int index = 0;
        for (auto it = std::sregex_iterator(words.begin(), words.end(), part); it != std::sregex_iterator();
             ++it, ++index) {
          if (index % 2 == 0) current.push_back(it->str());
        }
      }
      for (const std::string& key : current) keys[key];
      continue;
    }
    for (const std::string& key : current) keys[key] += line + "\n";
  }
  return keys;
}

TEST_F(KeyDocs, TheManualPageListsEveryMenuShortcutWithItsItemAndNoKeyThatIsNone) {
  const auto shortcuts = menuShortcuts(mainFrame()->menuBar()->actions());
  ASSERT_FALSE(shortcuts.empty());
  const auto documented =
      manPageKeys(section(readSource("resources/man/tibbon.6"), ".SH KEYS AND MOUSE", ".SH "));
  ASSERT_FALSE(documented.empty()) << "the manual page has a KEYS AND MOUSE section";
  for (const auto& [key, item] : shortcuts) {
    SCOPED_TRACE(key);
    const auto entry = documented.find(key);
    ASSERT_NE(entry, documented.end()) << "a menu shortcut the manual page does not list";
    EXPECT_NE(lower(entry->second).find(lower(item)), std::string::npos)
        << "its paragraph names the item " << item << ":\n"
        << entry->second;
  }
  for (const auto& [key, paragraph] : documented) {
    EXPECT_TRUE(shortcuts.count(key) != 0 || keysBesideTheMenu.count(key) != 0)
        << key << " is listed but is no shortcut of the menu";
  }
}

TEST_F(KeyDocs, TheReadmeNamesEveryMenuShortcutAndNoFunctionOrAltKeyThatIsNone) {
  const auto shortcuts = menuShortcuts(mainFrame()->menuBar()->actions());
  const std::string playing = section(readSource("README.md"), "## Playing", "## ");
  ASSERT_FALSE(playing.empty()) << "the README has a Playing section";
  for (const auto& [key, item] : shortcuts) EXPECT_TRUE(hasToken(playing, key)) << key << " (" << item << ")";
  const std::regex keyLike(R"((^|[^A-Za-z0-9+])(F[0-9]{1,2}|Alt\+[A-Za-z0-9]+|Esc)(?![A-Za-z0-9+]))");
  for (auto it = std::sregex_iterator(playing.begin(), playing.end(), keyLike); it != std::sregex_iterator();
       ++it) {
    const std::string key = (*it)[2];
    EXPECT_TRUE(shortcuts.count(key) != 0 || keysBesideTheMenu.count(key) != 0)
        << key << " is named but is no shortcut of the menu";
  }
}

TEST_F(KeyDocs, HelpListsEveryMenuShortcutOnItsItemsLineAndNothingElse) {
  const auto shortcuts = menuShortcuts(mainFrame()->menuBar()->actions());
  const std::string help = menuKeysHelp().toStdString();
  ASSERT_EQ(help.rfind("Keys:\n", 0), 0U) << help;
  std::map<std::string, std::string> listed;  // key -> the line it is on
  std::istringstream lines(help.substr(help.find('\n') + 1));
  std::string line;
  while (std::getline(lines, line)) {
    const std::smatch parts = [&] {
      std::smatch m;
      EXPECT_TRUE(std::regex_match(line, m, std::regex(R"(  (\S(?:.*?\S)?)  +(\S.*))"))) << line;
      return m;
    }();
    if (parts.empty()) continue;
    std::istringstream keys(parts[1].str());
    for (std::string key; std::getline(keys, key, ',');)
      listed[key.substr(key.find_first_not_of(' '))] = parts[2];
  }
  for (const auto& [key, item] : shortcuts) {
    SCOPED_TRACE(key);
    const auto entry = listed.find(key);
    ASSERT_NE(entry, listed.end()) << "--help leaves out a menu shortcut:\n" << help;
    EXPECT_EQ(entry->second, item);
  }
  for (const auto& [key, item] : listed)
    EXPECT_TRUE(shortcuts.count(key)) << key << " is no shortcut of the menu";
}

}  // namespace
