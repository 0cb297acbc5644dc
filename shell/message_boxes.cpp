// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The error box and the quit question, shown on the user-interface thread.
#include "shell/message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <mutex>

#include "shell/game_windows.h"
#include "shell/main_frame.h"
#include "shell/modal_run.h"

namespace {

// The process shows its boxes one way: on the screen, or through the runner a test set.
struct BoxRunner {
  std::mutex lock;
  MessageBoxRunner custom;
};

BoxRunner& boxRunner() {
  static BoxRunner runner;
  return runner;
}

QMessageBox::StandardButton execBox(QMessageBox& box) {
  return static_cast<QMessageBox::StandardButton>(execModal(box));
}

bool onGuiThread() {
  auto* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace

std::unique_ptr<QMessageBox> makeErrorBox(const std::string& text) {
  // Over the game window when there is one: a desktop that places windows itself (Wayland) puts
  // a box without a parent anywhere.
  QWidget* owner = mainFrame();
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("ERROR"),
                                           QString::fromStdString(text), QMessageBox::Ok, owner);
  box->setDefaultButton(QMessageBox::Ok);
  return box;
}

std::unique_ptr<QMessageBox> makeQuitQuestionBox(QWidget* owner) {
  auto box =
      std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("WARNING"),
                                    QStringLiteral("A game is in progress.  Are you sure you want to quit?"),
                                    QMessageBox::Yes | QMessageBox::No, owner);
  box->setDefaultButton(QMessageBox::No);
  box->setEscapeButton(QMessageBox::No);
  // Modal to the game window only, so the help window stays usable meanwhile.
  if (owner) {
    box->setWindowModality(Qt::WindowModal);
    // A box modal to one window becomes a sheet, which only some desktops draw a sheet as; under
    // Wayland Qt gives a sheet no title bar, and the compositor takes it for no dialog of the
    // game window. Kept a dialog, it has its title bar and its place over the window everywhere.
    box->setWindowFlags((box->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  }
  return box;
}

void setMessageBoxRunner(MessageBoxRunner runner) {
  BoxRunner& boxes = boxRunner();
  std::lock_guard guard(boxes.lock);
  boxes.custom = std::move(runner);
}

QMessageBox::StandardButton runMessageBox(QMessageBox& box) {
  MessageBoxRunner runner;
  {
    BoxRunner& boxes = boxRunner();
    std::lock_guard guard(boxes.lock);
    runner = boxes.custom;
  }
  return runner ? runner(box) : execBox(box);
}

void showErrorBox(const std::string& text) {
  auto show = [&text] {
    auto box = makeErrorBox(text);
    runMessageBox(*box);
  };
  if (onGuiThread()) {
    show();
  } else if (auto* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
  }
}
