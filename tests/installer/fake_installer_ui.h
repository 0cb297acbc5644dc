// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A stand-in for the installer's windows that answers the dialogs from a script and records what it showed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "installer/dialog_procs.h"
#include "installer/installer_ui.h"

// One button press in the install dialog, after typing `typed` into the fields when it is given.
struct PathDialogPress {
  int command;
  std::optional<PathFields> typed;
};

class FakeInstallerUi : public InstallerUi {
 public:
  std::vector<PathDialogPress> pathDialogPresses;  // the answers to the install dialog, in order
  std::vector<int> launcherDialogPresses;          // the answers to the launcher dialog, in order
  bool mainWindowFails = false;

  // Everything shown, in order: "main window", "install dialog", "wait dialog", "wait dialog
  // closed", "launcher dialog", "message <title>: <text>", "main window destroyed".
  std::vector<std::string> shown;
  PathFields fieldsAtOpening;  // what the install dialog showed when it opened

  bool createMainWindow() override;
  void destroyMainWindow() override;
  int runInstallDialog(InstallState& state) override;
  void showWaitDialog() override;
  void closeWaitDialog() override;
  int runLauncherDialog() override;
  void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;

 private:
  bool waiting = false;
};
