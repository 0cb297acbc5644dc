// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The error box and the quit question.
#include "shell/message_boxes.h"

std::unique_ptr<QMessageBox> makeErrorBox(const std::string& text, QWidget* owner) {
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
