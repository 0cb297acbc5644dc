// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What the program's windows share for a run: how its message boxes and dialogs run, and
// whether the program is on its way out.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "sound/settings.h"

class QDialog;
class QWidget;

// Runs a prepared box modally and returns the button chosen. Tests set one to read the box and
// answer it.
using MessageBoxRunner = std::function<QMessageBox::StandardButton(QMessageBox&)>;

// Made by the program (or a test) and handed to each window, dialog and box of the run. All but
// the ending's two flags and the box runner are the user-interface thread's.
class WindowRun {
 public:
  WindowRun() = default;
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  // An empty runner shows each box on the screen again.
  void setMessageBoxRunner(MessageBoxRunner runner);
  QMessageBox::StandardButton runMessageBox(QMessageBox& box);
  // Shows the error box over `owner` (null: none) on the user-interface thread; a caller on any
  // other thread waits there until it has been dismissed.
  void showErrorBox(const std::string& text, QWidget* owner);

  // Runs one of the game's own dialogs or message boxes modally, counted while it runs (they can
  // nest: an error box over the restart dialog), and gives activation back to the window that
  // had it.
  int execModal(QDialog& dialog);
  int ownDialogsRunning() const { return dialogsRunning_; }

  // The name dialog open now, for an exit that comes from under it; null: none.
  void setOpenNameDialog(QDialog* dialog) { openNameDialog_ = dialog; }
  QDialog* openNameDialog() const { return openNameDialog_.data(); }

  // The player's choices for the run: the profile's Settings record, and the full-screen choice
  // kept beside it. User-interface thread only; the sound reads the record on its thread only
  // when asked to open, from a copy taken on this one.
  Settings& settings() { return settings_; }
  bool& fullScreenChosen() { return fullScreenChosen_; }

  // Ends the event loop once the events before it have been handled.
  void quitEventLoop();
  // True once the quit has ended the event loop (and with it any dialog's loop).
  bool quitPosted() const { return *quitPosted_; }
  // The program is ending: a name request still queued, or made from now on, is answered at once
  // with an empty name (the dialog's own empty answer) instead of asking.
  void answerNameRequestsUnasked();
  // True once the quit was posted or the program began to end otherwise: no window is shown any
  // more. Read by the game thread too.
  bool programEnding() const { return *quitPosted_ || ending_; }
  // The program runs (again): no quit posted, not ending.
  void programStarts();

 private:
  Settings settings_{};
  bool fullScreenChosen_ = false;
  std::mutex runnerLock_;
  MessageBoxRunner runner_;
  int dialogsRunning_ = 0;
  QPointer<QDialog> openNameDialog_;
  // Shared with the quit on its way, which may come after this object is gone (a test's end).
  std::shared_ptr<std::atomic<bool>> quitPosted_ = std::make_shared<std::atomic<bool>>(false);
  std::atomic<bool> ending_{false};  // no name is asked any more
};
