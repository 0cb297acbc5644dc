// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The window's hooks for restart codes and high scores: the start-up check of the code tables,
// the Restart command and the high-score name dialog.
#include "core/game_commands.h"
#include "screens/restart_code.h"
#include "shell/client_widget.h"
#include "shell/feature_hooks.h"
#include "shell/name_dialog.h"
#include "shell/restart_dialog.h"

bool checkRestartCodeTables(GameWindow& window) { return checkRestartTables(window); }

bool restartCommand(QWidget* owner, WindowRun& run, GameCommands& game) {
  return game.restartGame(runRestartDialog(owner, run, game));
}

void runHighScoreNameDialog(QWidget* owner, WindowRun& run, GameCommands& game) {
  runNameDialog(owner, run, game);
}
