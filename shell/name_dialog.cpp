// The high-score name dialog and its character filter.
#include "shell/name_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "screens/high_scores.h"
#include "screens/name_filter.h"
#include "shell/modal_run.h"

namespace {

const char* const explanation[] = {
    "Congratulations!  Your score is one",
    "of the top 10 scores on record.",
    "Type in your name below (up to 15",
    "characters) and press Enter.",
};

// Control keys (Backspace, Enter, Tab, Esc, Delete) are left to the entry field and the dialog.
bool carriesPrintableCharacter(const QKeyEvent* key) {
  const QString text = key->text();
  if (text.size() != 1) return false;
  const char16_t c = text.at(0).unicode();
  return c >= 0x20 && c != 0x7F;
}

}  // namespace

NameDialog::NameDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tibbon High Score"));
  auto* layout = new QVBoxLayout(this);
  for (const char* line : explanation) layout->addWidget(new QLabel(QString::fromLatin1(line), this));

  entry_ = new QLineEdit(this);
  entry_->setMaxLength(playerNameLength);
  entry_->setObjectName(QStringLiteral("playerName"));
  entry_->installEventFilter(this);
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

bool NameDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != entry_ || !filtering_ || event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (!carriesPrintableCharacter(key)) return false;
  const char16_t typed = key->text().at(0).unicode();
  const int kept = nameCharFilter(typed);
  if (kept == droppedCharacter) return true;
  if (kept == typed) return false;
  // The entry gets the upper-cased character in place of the typed one.
  QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ShiftModifier, QString(QChar(kept)),
                  key->isAutoRepeat(), key->count());
  QCoreApplication::sendEvent(entry_, &upper);
  return true;
}

void NameDialog::finish() {
  setEnteredName(entry_->text().left(playerNameLength).toLatin1().toStdString());
  filtering_ = false;
  entry_->removeEventFilter(this);
  accept();
}

void runNameDialog(QWidget* owner) {
  NameDialog dialog(owner);
  dialog.setWindowModality(Qt::WindowModal);
  execModal(dialog);
}
