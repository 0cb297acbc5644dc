// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The install dialog, where the user sets the source and destination paths.
#pragma once

#include <QDialog>
#include <memory>

#include "installer/dialog_procs.h"

namespace Ui {
class InstallDialog;
}

class InstallDialog : public QDialog {
 public:
  InstallDialog(InstallState& installState, InstallerUi& installerUi);
  ~InstallDialog() override;

  // Escape and the close button end the run like Abort: closing the dialog must not go on to
  // offer a launcher for files that were never copied.
  void reject() override;

 private:
  void command(int id);

  std::unique_ptr<Ui::InstallDialog> form;
  InstallState& state;
  InstallerUi& ui;
  PathFields shown;  // the paths the fields were filled with, as bytes
};
