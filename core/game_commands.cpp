// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game commands as the game itself carries them out.
#include "core/game_commands.h"

#include "core/game_control.h"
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
  void startGame(int wave, int shield) override { ::startGame(wave, shield); }
  bool stopGame() override { return stopGameKeepingScore(); }
  bool restartGame(uint32_t restartResult) override {
    world().restartResult = restartResult;
    return restartGameFrom(restartResult);
  }
  void abandonGame(GameState screen) override { ::abandonGame(screen); }
  void togglePause() override { ::togglePause(); }
  void fireBlast(Point pixel) override { ::fireBlast(pixel); }
  void clickOnWorld(Point pixel) override { ::clickOnWorld(pixel); }
  bool holdGame() override { return ::holdGame(); }
  void releaseGame() override { ::releaseGame(); }
  void releaseEveryHold() override { ::releaseEveryHold(); }
  bool gameInProgress() override { return ::gameInProgress(); }
  void repaintWorld() override { repaintHeldWorld(); }
  void enterHighScoreName(std::string_view typed) override { setEnteredName(typed); }
  void nameDialogDone() override { world().dialogDoneEvent.post(); }
  GameLock freezeForDialog() override { return {world().gameMutex, GameLock::commandLimit}; }
  GameLock freezeForResize() override { return {world().gameMutex, GameLock::holdLimit}; }
};

}  // namespace

GameCommands& gameControl() {
  static GameControl game;
  return game;
}
