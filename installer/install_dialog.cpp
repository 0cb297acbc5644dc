// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The install dialog, where the user sets the source and destination paths.
#include "installer/install_dialog.h"

#include <QFile>

#include "installer/dialog_placement.h"
#include "ui_install_dialog.h"

namespace {

QString fieldText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string pathText(const QString& field) { return QFile::encodeName(field).toStdString(); }

}  // namespace

InstallDialog::InstallDialog(InstallState& installState, InstallerUi& installerUi)
    : form(std::make_unique<Ui::InstallDialog>()), state(installState), ui(installerUi) {
  form->setupUi(this);
  PathFields fields = installDialogFields(state);
  form->sourcePathField->setText(fieldText(fields.source));
  form->destinationPathField->setText(fieldText(fields.destination));
  connect(form->installButton, &QPushButton::clicked, this, [this] { command(installCommand); });
  connect(form->skipButton, &QPushButton::clicked, this, [this] { command(skipCommand); });
  connect(form->abortButton, &QPushButton::clicked, this, [this] { command(abortCommand); });
  centreOnScreen(*this);
}

InstallDialog::~InstallDialog() = default;

void InstallDialog::reject() { command(abortCommand); }

void InstallDialog::command(int id) {
  PathFields typed{pathText(form->sourcePathField->text()), pathText(form->destinationPathField->text())};
  if (auto result = installDialogProc(state, ui, id, typed)) done(*result);
}
