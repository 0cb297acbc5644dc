// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Where the window hands over to the restart codes and the high scores: the start-up check of
// the code tables, the Restart command and the name dialog.
#pragma once

class GameCommands;
class GameWindow;
class QWidget;
class WindowRun;

// Start-up: checks the restart-code tables; false stops the start-up (the check has reported).
bool checkRestartCodeTables(GameWindow& window);

// The Restart command: its dialog over `owner` and the game it restarts. True when the program is
// to end.
[[nodiscard]] bool restartCommand(QWidget* owner, WindowRun& run, GameCommands& game);

// The high-score name dialog, modal to `owner`; the name it takes goes to `game`.
void runHighScoreNameDialog(QWidget* owner, WindowRun& run, GameCommands& game);
