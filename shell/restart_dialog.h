// The restart dialog: asks for a restart code while the game stands still behind it.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;

class RestartDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit RestartDialog(QWidget* parent = nullptr);
  ~RestartDialog() override;

  // The decoded code value once Restart has accepted a code; 0 otherwise.
  uint32_t codeValue() const { return codeValue_; }

  QLineEdit* codeEntry() const { return entry_; }
  QPushButton* restartButton() const { return restart_; }
  QPushButton* cancelButton() const { return cancel_; }

  // Shows one of the dialog's two error boxes; tests replace it.
  std::function<void(QWidget* owner, const QString& text)> showErrorBox;

 private:
  void tryRestart();

  QLineEdit* entry_;
  QPushButton* restart_;
  QPushButton* cancel_;
  uint32_t codeValue_ = 0;
  bool holdsGame_ = false;
};

// Runs the dialog modally over `owner`: 0 when cancelled, else the code value.
uint32_t runRestartDialog(QWidget* owner);

// The box titled "ERROR" with the text, one OK button and no icon.
void showDialogErrorBox(QWidget* owner, const QString& text);
