// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The high-score name dialog and its character filter.
#include "shell/name_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QValidator>

#include "core/game_commands.h"
#include "screens/name_filter.h"
#include "shell/window_run.h"

namespace {

const char* const explanation[] = {
    "Congratulations!  Your score is one",
    "of the top 10 scores on record.",
    "Type in your name below (up to 15",
    "characters) and press Enter.",
};

// The character filter on everything that reaches the entry's text: typed, pasted or dropped
// alike. The entry takes the filtered text in place of what it was given.
class NameCharValidator final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override {
    QString kept;
    kept.reserve(input.size());
    int keptPosition = position;
    for (qsizetype i = 0; i < input.size(); ++i) {
      const int c = nameCharFilter(input.at(i).unicode());
      if (c == droppedCharacter) {
        if (i < position) --keptPosition;
        continue;
      }
      kept.append(QChar(static_cast<char16_t>(c)));
    }
    input = kept;
    position = keptPosition;
    return Acceptable;
  }
};

}  // namespace

NameDialog::NameDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tibbon High Score"));
  auto* layout = new QVBoxLayout(this);
  for (const char* line : explanation) layout->addWidget(new QLabel(QString::fromLatin1(line), this));

  entry_ = new QLineEdit(this);
  entry_->setMaxLength(highScoreNameLength);
  entry_->setObjectName(QStringLiteral("playerName"));
  entry_->setValidator(new NameCharValidator(entry_));
  layout->addWidget(entry_);

  auto* buttons = new QHBoxLayout;
  done_ = new QPushButton(QStringLiteral("Done"), this);
  done_->setDefault(true);
  buttons->addWidget(done_);
  buttons->addStretch();
  layout->addLayout(buttons);

  connect(done_, &QPushButton::clicked, this, &NameDialog::finish);
  entry_->setFocus();
}

void NameDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - frameGeometry().width()) / 2,
         area.y() + (area.height() - frameGeometry().height()) / 2);
  }
}

void NameDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

void NameDialog::finish() {
  name_ = entry_->text().left(highScoreNameLength);
  accept();
}

QString NameDialog::typed() const { return entry_->text().left(highScoreNameLength); }

void runNameDialog(QWidget* owner, WindowRun& run, GameCommands& game) {
  NameDialog dialog(owner);
  dialog.setWindowModality(Qt::WindowModal);
  run.setOpenNameDialog(&dialog);
  const int result = run.execModal(dialog);
  run.setOpenNameDialog(nullptr);
  // Done is the only way to accept; a name not taken leaves the one kept from before. An exit
  // ends the dialog's loop as well: the player had no chance to press Done, and what was typed
  // is theirs.
  if (result == QDialog::Accepted)
    game.enterHighScoreName(dialog.name().toLatin1().toStdString());
  else if (run.quitPosted())
    game.enterHighScoreName(dialog.typed().toLatin1().toStdString());
}

void handOverOpenNameDialog(WindowRun& run, GameCommands& game) {
  auto* dialog = static_cast<NameDialog*>(run.openNameDialog());
  if (!dialog) return;
  run.setOpenNameDialog(nullptr);
  game.enterHighScoreName(dialog->typed().toLatin1().toStdString());
  game.nameDialogDone();
}
