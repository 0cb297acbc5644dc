// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game commands as the game itself carries them out.
#include "core/game_commands.h"

#include "core/game_control.h"
#include "core/replay_run.h"
#include "core/restart_game.h"
#include "screens/high_score_entry.h"
#include "screens/wave_flow.h"
#include "world/blast.h"
#include "world/game_stop.h"
#include "world/game_sync.h"

static_assert(highScoreNameLength == playerNameLength);

namespace {

class GameControl final : public GameCommands {
 public:
  // Game > New while a replay plays ends the replay and shows the title, as Esc does.
  void startGame(int wave, int shield) override {
    if (replayPlaying()) {
      stopReplay();
      return;
    }
    ::startGame(wave, shield);
  }
  bool stopGame() override { return replayPlaying() || stopGameKeepingScore(); }
  bool restartGame(uint32_t restartResult) override {
    if (restartResult != 0) stopReplay();
    world().restartResult = restartResult;
    return restartGameFrom(restartResult);
  }
  void abandonGame(GameState screen) override {
    stopReplay();
    ::abandonGame(screen);
  }
  void togglePause() override { ::togglePause(); }
  void fireBlast(Point pixel) override { ::fireBlast(pixel); }
  void clickOnWorld(Point pixel) override { ::clickOnWorld(pixel); }
  bool holdGame() override { return ::holdGame(); }
  void releaseGame() override { ::releaseGame(); }
  void releaseEveryHold() override { ::releaseEveryHold(); }
  // A replay has nothing to lose: leaving it asks nothing.
  bool gameInProgress() override { return !replayPlaying() && ::gameInProgress(); }
  void repaintWorld() override { repaintHeldWorld(); }
  void enterHighScoreName(std::string_view typed) override { setEnteredName(typed); }
  void nameDialogDone() override { world().dialogDoneEvent.post(); }
  GameLock freezeForDialog() override { return {world().gameMutex, world().lockLimits.command}; }
  GameLock freezeForResize() override { return {world().gameMutex, world().lockLimits.hold}; }
};

}  // namespace

GameCommands& gameControl() {
  static GameControl game;
  return game;
}
