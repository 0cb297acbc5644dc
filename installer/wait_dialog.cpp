// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The wait dialog, shown while the files are copied.
#include "installer/wait_dialog.h"

#include "installer/dialog_placement.h"
#include "installer/dialog_procs.h"
#include "ui_wait_dialog.h"

namespace {
constexpr int cancelCommand = 2;
}

WaitDialog::WaitDialog() : form(std::make_unique<Ui::WaitDialog>()) {
  form->setupUi(this);
  centreOnScreen(*this);
}

WaitDialog::~WaitDialog() = default;

void WaitDialog::reject() {
  if (auto result = waitDialogProc(cancelCommand)) done(*result);
}
