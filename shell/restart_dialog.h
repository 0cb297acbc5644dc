// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The restart dialog: asks for a restart code while the game stands still behind it.
#pragma once

#include <QDialog>
#include <cstdint>

#include "platform/sync.h"

class GameCommands;
class WindowRun;
class QLineEdit;
class QPushButton;

class RestartDialog final : public QDialog {
 public:
  // `game` is frozen from the opening of the dialog to its closing.
  // `run` shows the boxes that say why a code was not taken.
  RestartDialog(GameCommands& game, WindowRun& run, QWidget* parent = nullptr);
  ~RestartDialog() override;

  // The decoded code value once Restart has accepted a code; 0 otherwise.
  uint32_t codeValue() const { return codeValue_; }

  QLineEdit* codeEntry() const { return entry_; }
  QPushButton* restartButton() const { return restart_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void tryRestart();

  QLineEdit* entry_;
  QPushButton* restart_;
  QPushButton* cancel_;
  uint32_t codeValue_ = 0;
  // The game stands still from the opening of the dialog to its closing.
  GameLock hold_;
  WindowRun& run_;
};

// Runs the dialog modally over `owner`, `game` frozen behind it: 0 when cancelled, else the code
// value.
uint32_t runRestartDialog(QWidget* owner, WindowRun& run, GameCommands& game);
