// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The launcher dialog, which asks whether to put a launcher for the game on the desktop.
#include "installer/launcher_dialog.h"

#include "installer/dialog_placement.h"
#include "installer/dialog_procs.h"
#include "ui_launcher_dialog.h"

namespace {
constexpr int cancelCommand = 2;
}

LauncherDialog::LauncherDialog() : form(std::make_unique<Ui::LauncherDialog>()) {
  form->setupUi(this);
  connect(form->yesButton, &QPushButton::clicked, this, [this] { command(yesCommand); });
  connect(form->noButton, &QPushButton::clicked, this, [this] { command(noCommand); });
  centreOnScreen(*this);
}

LauncherDialog::~LauncherDialog() = default;

void LauncherDialog::reject() { command(cancelCommand); }

void LauncherDialog::command(int id) {
  if (auto result = launcherDialogProc(id)) done(*result);
}
