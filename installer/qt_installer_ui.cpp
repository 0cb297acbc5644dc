// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's windows realised with Qt widgets.
#include "installer/qt_installer_ui.h"

#include <QApplication>
#include <QMessageBox>

#include "installer/install_dialog.h"
#include "installer/install_window.h"
#include "installer/launcher_dialog.h"
#include "installer/wait_dialog.h"

QtInstallerUi::QtInstallerUi() = default;
QtInstallerUi::~QtInstallerUi() = default;

bool QtInstallerUi::createMainWindow() {
  mainWindow = std::make_unique<InstallWindow>();
  // The dialogs and message boxes carry the program's icon too.
  QApplication::setWindowIcon(mainWindow->windowIcon());
  mainWindow->showMinimized();
  return true;
}

void QtInstallerUi::destroyMainWindow() { mainWindow.reset(); }

int QtInstallerUi::runInstallDialog(InstallState& state) {
  InstallDialog dialog(state, *this);
  return dialog.exec();
}

void QtInstallerUi::showWaitDialog() {
  waitDialog = std::make_unique<WaitDialog>();
  waitDialog->show();
  // The copy runs on this thread: let the dialog appear before it starts.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  waitDialog->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtInstallerUi::closeWaitDialog() { waitDialog.reset(); }

int QtInstallerUi::runLauncherDialog() {
  LauncherDialog dialog;
  return dialog.exec();
}

void QtInstallerUi::showMessage(const std::string& text, const std::string& title, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}
