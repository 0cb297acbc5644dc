// The window's hooks for restart codes and high scores: the start-up check of the code tables,
// the Restart command and the high-score name dialog.
#include "core/game_control.h"
#include "core/restart_game.h"
#include "screens/restart_code.h"
#include "shell/client_widget.h"
#include "shell/feature_hooks.h"
#include "shell/game_windows.h"
#include "shell/message_boxes.h"
#include "shell/name_dialog.h"
#include "shell/restart_dialog.h"
#include "shell/window_proc.h"

bool checkRestartCodeTables() { return checkRestartTables(); }

void restartCommand() {
  restartResult = runRestartDialog(clientWindow());
  if (restartGameFrom(restartResult)) postQuitMessage();
}

void runHighScoreNameDialog() { runNameDialog(clientWindow()); }
