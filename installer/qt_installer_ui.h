// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's windows realised with Qt widgets.
#pragma once

#include <memory>

#include "installer/installer_ui.h"

// Holds the main window and the wait dialog between calls, while the modal dialogs and message
// boxes live only for the call that runs them.
class InstallWindow;
class WaitDialog;

class QtInstallerUi : public InstallerUi {
 public:
  // Defined in the .cpp, where the window types that the `unique_ptr` members delete are complete.
  QtInstallerUi();
  ~QtInstallerUi() override;

  bool createMainWindow() override;
  void destroyMainWindow() override;
  int runInstallDialog(InstallState& state) override;
  void showWaitDialog() override;
  void closeWaitDialog() override;
  int runLauncherDialog() override;
  void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;

 private:
  std::unique_ptr<InstallWindow> mainWindow;
  // Null except between `showWaitDialog` and `closeWaitDialog`.
  std::unique_ptr<WaitDialog> waitDialog;
};
