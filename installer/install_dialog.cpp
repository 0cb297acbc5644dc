// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The install dialog, where the user sets the source and destination paths.
#include "installer/install_dialog.h"

#include <QFile>

#include "installer/dialog_placement.h"
#include "installer/install_paths.h"
#include "ui_install_dialog.h"

namespace {

// Shows the source and destination paths for editing and passes each button press to
// installDialogProc, which decides whether the dialog closes. Paths are bytes in the install state
// but QString in the fields, so they are converted both ways.
QString fieldText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string pathText(const QString& field) { return QFile::encodeName(field).toStdString(); }
// Bytes that do not decode may change on their way through a field. Passing the shown path's round
// trip as well lets an untouched field be told from an edited one.
std::string typedPath(const std::string& shownBytes, const QString& field) {
  return typedPathBytes(shownBytes, pathText(fieldText(shownBytes)), pathText(field));
}

}  // namespace

InstallDialog::InstallDialog(InstallState& installState, InstallerUi& installerUi)
    : form(std::make_unique<Ui::InstallDialog>()), state(installState), ui(installerUi) {
  form->setupUi(this);
  shown = installDialogFields(state);
  form->sourcePathField->setText(fieldText(shown.source));
  form->destinationPathField->setText(fieldText(shown.destination));
  connect(form->installButton, &QPushButton::clicked, this, [this] { command(installCommand); });
  connect(form->skipButton, &QPushButton::clicked, this, [this] { command(skipCommand); });
  connect(form->abortButton, &QPushButton::clicked, this, [this] { command(abortCommand); });
  centreOnScreen(*this);
}

InstallDialog::~InstallDialog() = default;

void InstallDialog::reject() { command(abortCommand); }

void InstallDialog::command(int id) {
  PathFields typed{typedPath(shown.source, form->sourcePathField->text()),
                   typedPath(shown.destination, form->destinationPathField->text())};
  // Without a result the dialog stays open, as after Install with an empty field. Skip and Abort
  // both give 0; only installAborted tells them apart.
  if (auto result = installDialogProc(state, ui, id, typed)) done(*result);
}
