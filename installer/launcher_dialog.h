// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Dialog 106, which asks whether to put a launcher for the game on the desktop.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class ObjectDialog;
}

class ObjectDialog : public QDialog {
 public:
  ObjectDialog();
  ~ObjectDialog() override;

  // Escape and the close button are passed to `objectDialogProc`, which ignores them: the
  // question is answered with Yes or No.
  void reject() override;

 private:
  void command(int id);

  std::unique_ptr<Ui::ObjectDialog> form;
};
