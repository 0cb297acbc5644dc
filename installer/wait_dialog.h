// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The wait dialog, shown while the files are copied.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class WaitDialog;
}

class WaitDialog : public QDialog {
 public:
  WaitDialog();
  ~WaitDialog() override;

  // Escape and the close button are passed to `waitDialogProc`, which keeps the dialog open.
  void reject() override;

 private:
  std::unique_ptr<Ui::WaitDialog> form;
};
