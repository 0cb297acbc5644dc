// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The run's boxes, dialogs and ending, on the user-interface thread.
#include "shell/window_run.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMetaObject>
#include <QThread>
#include <QWidget>
#include <utility>

#include "shell/game_events.h"
#include "shell/message_boxes.h"

namespace {

bool onGuiThread() {
  auto* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace

void WindowRun::setMessageBoxRunner(MessageBoxRunner runner) {
  std::lock_guard guard(runnerLock_);
  runner_ = std::move(runner);
}

QMessageBox::StandardButton WindowRun::runMessageBox(QMessageBox& box) {
  MessageBoxRunner runner;
  {
    std::lock_guard guard(runnerLock_);
    runner = runner_;
  }
  return runner ? runner(box) : static_cast<QMessageBox::StandardButton>(execModal(box));
}

void WindowRun::showErrorBox(const std::string& text, QWidget* owner) {
  QPointer<QWidget> over(owner);
  auto show = [this, &text, over] {
    auto box = makeErrorBox(text, over.data());
    runMessageBox(*box);
  };
  if (onGuiThread()) {
    show();
  } else if (auto* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
  }
}

// The desktop gives activation back to a dialog's owner when the dialog goes; a desktop without
// a window manager leaves no window active, and the activation hold would then keep the game
// frozen until the player clicked the window.
int WindowRun::execModal(QDialog& dialog) {
  QPointer<QWidget> wasActive = QApplication::activeWindow();
  ++dialogsRunning_;
  const int result = dialog.exec();
  --dialogsRunning_;
  if (wasActive && !QApplication::activeWindow()) wasActive->activateWindow();
  return result;
}

// exit(), not quit(): Qt's quit first asks every window to close, and the frame answers a close
// by asking for this very quit.
void WindowRun::quitEventLoop() {
  QMetaObject::invokeMethod(
      qApp,
      [posted = quitPosted_] {
        *posted = true;
        QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
}

void WindowRun::answerNameRequestsUnasked() {
  ending_ = true;
  QCoreApplication::sendPostedEvents(nullptr, highScoreNameEventType);
}

void WindowRun::programStarts() {
  *quitPosted_ = false;
  ending_ = false;
}
