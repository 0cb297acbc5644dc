// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The name dialog for a new high score: Done is the only way out.
#pragma once

#include <QDialog>

class GameCommands;
class WindowRun;
class QLineEdit;
class QPushButton;

class NameDialog final : public QDialog {
 public:
  explicit NameDialog(QWidget* parent = nullptr);

  QLineEdit* nameEntry() const { return entry_; }
  QPushButton* doneButton() const { return done_; }
  // What Done took, filtered as it was typed; empty before Done.
  const QString& name() const { return name_; }
  // What the entry holds now, Done or not.
  QString typed() const;

  // Esc and every other way of leaving but Done are swallowed.
  void reject() override {}

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void finish();

  QLineEdit* entry_;
  QPushButton* done_;
  QString name_;
};

// Runs the dialog modally over `owner` and hands the name Done took to `game` (at most 15
// characters; the game upper-cases it). The program ending under the open dialog (a signal, the
// Quit command) hands over what was typed instead.
void runNameDialog(QWidget* owner, WindowRun& run, GameCommands& game);
// The display gone under an open name dialog: what was typed goes to `game`, and the game thread
// waiting for the dialog goes on. Nothing when no name dialog is open.
void handOverOpenNameDialog(WindowRun& run, GameCommands& game);
