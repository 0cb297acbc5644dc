// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Runs a dialog or message box modally and gives activation back to the window that had it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

// How many of the game's own dialogs and message boxes are running (they can nest: an error box
// over the restart dialog). User-interface thread only.
inline int& ownDialogsRunning() {
  static int running = 0;
  return running;
}

// The desktop gives activation back to a dialog's owner when the dialog goes; a desktop without
// a window manager leaves no window active, and the activation hold would then keep the game
// frozen until the player clicked the window.
inline int execModal(QDialog& dialog) {
  QPointer<QWidget> wasActive = QApplication::activeWindow();
  ++ownDialogsRunning();
  const int result = dialog.exec();
  --ownDialogsRunning();
  if (wasActive && !QApplication::activeWindow()) wasActive->activateWindow();
  return result;
}
