// The window's hooks for restart codes and high scores: the start-up check of the code tables,
// the Restart command and the high-score name dialog.
#include "core/game_control.h"
#include "platform/game_window.h"
#include "screens/restart_code.h"
#include "screens/restart_game.h"
#include "shell/client_widget.h"
#include "shell/feature_hooks.h"
#include "shell/game_windows.h"
#include "shell/message_boxes.h"
#include "shell/name_dialog.h"
#include "shell/restart_dialog.h"
#include "shell/window_proc.h"

namespace {

// The tables are checked before the game window exists: until then an error box is all that
// a report can show.
class StartUpWindow final : public GameWindow {
 public:
  void postMessage(int, intptr_t) override {}
  void enableMenuItem(int, bool) override {}
  void invalidate() override {}
  void showError(const std::string& text) override { showErrorBox(text); }
};

}  // namespace

bool checkRestartCodeTables() {
  StartUpWindow startUpWindow;
  setGameWindow(&startUpWindow);
  const bool agree = checkRestartTables();
  setGameWindow(nullptr);
  return agree;
}

void restartCommand() {
  restartResult = runRestartDialog(clientWindow());
  if (restartGameFrom(restartResult)) postQuitMessage();
}

void runHighScoreNameDialog() { runNameDialog(clientWindow()); }
