// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The help window: the game's manual as a notebook of text pages, a top-level window of its own
// beside the game window. It never touches the game or its mutex.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class GameWindow;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

class HelpWindow final : public QWidget {
 public:
  // A page that cannot be loaded is reported in `errors`, which outlives the window.
  explicit HelpWindow(GameWindow& errors);

  // Pages are counted through the whole notebook, in the order of helpPages().
  int currentPage() const { return currentPage_; }
  void turnToPage(int page);
  // "Page n of m in Topic" for the page shown.
  QString statusLine() const;
  // One tab a topic, each showing a read-only text view.
  QTabWidget* notebook() const { return notebook_; }

 private:
  struct Topic {
    int firstPage;
    int pageCount;
    QString name;
    QPlainTextEdit* view;
  };

  void buildPages();
  void topicSelected(int topic);

  GameWindow& errors_;
  QTabWidget* notebook_;
  QLabel* status_;
  std::vector<Topic> topics_;
  std::vector<int> topicOfPage_;
  int currentPage_ = -1;
};

// The run's help window: at most one is open. User-interface thread only; closed before the
// application goes.
class HelpWindows {
 public:
  HelpWindows() = default;
  // Closes the open window, if any.
  ~HelpWindows();
  HelpWindows(const HelpWindows&) = delete;
  HelpWindows& operator=(const HelpWindows&) = delete;

  // Showing help: opens the help window at the bottom-left of the game window's screen, or
  // brings the open one to the front and gives it the focus. The window goes when the user
  // closes it ("Done", Alt+D or the window's close button) or when `gameWindow` goes; a page
  // that cannot be loaded is reported in `errors`.
  void show(QWidget* gameWindow, GameWindow& errors);
  // The open help window, or null.
  HelpWindow* window() const { return open_; }
  // Closes the help window if it is open; for the shutdown.
  void close();

 private:
  QPointer<HelpWindow> open_;
};
