// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The launcher dialog, which asks whether to put a launcher for the game on the desktop.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class LauncherDialog;
}

class LauncherDialog : public QDialog {
 public:
  LauncherDialog();
  ~LauncherDialog() override;

  // Escape and the close button are passed to `launcherDialogProc`, which ignores them: the
  // question is answered with Yes or No.
  void reject() override;

 private:
  void command(int id);

  std::unique_ptr<Ui::LauncherDialog> form;
};
