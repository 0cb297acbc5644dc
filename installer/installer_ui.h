// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What the installer's run asks of its windows: the main window, the three dialogs and message boxes.
#pragma once

#include <string>

#include "installer/install_state.h"

enum class MessageIcon { None, Error };

// The desktop side of the installer. The Qt widgets implement it for the real program; tests
// answer the dialogs with a fake, so the whole run works without a display.
class InstallerUi {
 public:
  virtual ~InstallerUi() = default;

  // The minimised main window with its icon and window-list entry; false if it cannot be made.
  virtual bool createMainWindow() = 0;
  virtual void destroyMainWindow() = 0;

  // The install dialog, modal, until `installDialogProc` closes it; returns its result.
  virtual int runInstallDialog(InstallState& state) = 0;

  // The wait dialog, shown at once and not modal; nothing the user does closes it.
  virtual void showWaitDialog() = 0;
  virtual void closeWaitDialog() = 0;

  // The launcher dialog, modal, until `launcherDialogProc` closes it; returns its result.
  virtual int runLauncherDialog() = 0;

  // A modal message box owned by the desktop, with one OK button.
  virtual void showMessage(const std::string& text, const std::string& title, MessageIcon icon) = 0;
};
