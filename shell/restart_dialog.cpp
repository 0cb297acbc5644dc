// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The restart dialog and its two error boxes.
#include "shell/restart_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/game_commands.h"
#include "screens/restart_code.h"
#include "shell/message_boxes.h"
#include "shell/window_run.h"

namespace {

constexpr int codeEntryLimit = 7;

// clang-format off
const char* const explanation[] = {
    "Enter 'restart code' to start from a",
    "certain point in the game.  The wave",
    "number and your shields will be set to",
    "the values they had when the code was",
    "given, but your score will start at zero.",
};
// clang-format on

// Over the game window, which owns the dialog.
void showCodeError(WindowRun& run, QWidget* dialog, const char* text) {
  QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
  auto box = makeErrorBox(text, owner);
  run.runMessageBox(*box);
}

}  // namespace

RestartDialog::RestartDialog(GameCommands& game, WindowRun& run, QWidget* parent)
    : QDialog(parent), run_(run) {
  setWindowTitle(QStringLiteral("Tibbon Restart Game"));
  auto* layout = new QVBoxLayout(this);
  for (const char* line : explanation) layout->addWidget(new QLabel(QString::fromLatin1(line), this));

  entry_ = new QLineEdit(this);
  entry_->setMaxLength(codeEntryLimit);
  entry_->setObjectName(QStringLiteral("restartCode"));
  layout->addWidget(entry_);

  auto* buttons = new QHBoxLayout;
  restart_ = new QPushButton(QStringLiteral("Restart"), this);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  restart_->setDefault(true);
  cancel_->setAutoDefault(false);
  buttons->addWidget(restart_);
  buttons->addWidget(cancel_);
  buttons->addStretch();
  layout->addLayout(buttons);

  connect(restart_, &QPushButton::clicked, this, &RestartDialog::tryRestart);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  // The game stands still from the opening of the dialog to its closing; the dialog opens all the
  // same when the game cannot be had in time.
  hold_ = game.freezeForDialog();
  entry_->setFocus();
}

RestartDialog::~RestartDialog() = default;

void RestartDialog::tryRestart() {
  const QByteArray typed = entry_->text().left(codeEntryLimit).toLatin1();
  if (typed.isEmpty()) {
    showCodeError(run_, this, "Enter restart code and press ENTER.");
    entry_->setFocus();
    return;
  }
  // Decoding upper-cases its own copy; the entry keeps the text as typed.
  char copy[codeEntryLimit + 1] = {};
  std::copy(typed.begin(), typed.end(), copy);
  const uint32_t value = decodeRestartCode(copy);
  if (value == 0) {
    showCodeError(run_, this, "Invalid restart code.");
    entry_->setFocus();
    return;
  }
  codeValue_ = value;
  hold_.reset();
  accept();
}

uint32_t runRestartDialog(QWidget* owner, WindowRun& run, GameCommands& game) {
  RestartDialog dialog(game, run, owner);
  dialog.setWindowModality(Qt::WindowModal);
  if (run.execModal(dialog) != QDialog::Accepted) return 0;
  return dialog.codeValue();
}
