// Runs a dialog or message box modally and gives the selection back to the window that had it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

// The desktop gives the selection back to a dialog's owner when the dialog goes; a desktop without
// a window manager leaves no window selected, and the selection hold would then keep the game
// frozen until the player clicked the window.
inline int execModal(QDialog& dialog) {
  QPointer<QWidget> selected = QApplication::activeWindow();
  const int result = dialog.exec();
  if (selected && !QApplication::activeWindow()) selected->activateWindow();
  return result;
}
