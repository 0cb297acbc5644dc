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
    if (replayPlaying(world())) {
      stopReplay(world());
      return;
    }
    ::startGame(world(), wave, shield);
  }
  bool stopGame() override { return replayPlaying(world()) || stopGameKeepingScore(world()); }
  bool restartGame(uint32_t restartResult) override {
    if (restartResult != 0) stopReplay(world());
    world().restartResult = restartResult;
    return restartGameFrom(world(), restartResult);
  }
  void abandonGame(GameState screen) override {
    stopReplay(world());
    ::abandonGame(world(), screen);
  }
  void togglePause() override { ::togglePause(world()); }
  void fireBlast(Point pixel) override { ::fireBlast(world(), pixel); }
  void clickOnWorld(Point pixel) override { ::clickOnWorld(world(), pixel); }
  bool holdGame() override { return ::holdGame(world()); }
  void releaseGame() override { ::releaseGame(world()); }
  void releaseEveryHold() override { ::releaseEveryHold(world()); }
  // A replay has nothing to lose: leaving it asks nothing.
  bool gameInProgress() override { return !replayPlaying(world()) && ::gameInProgress(world()); }
  void repaintWorld() override { repaintHeldWorld(world()); }
  void enterHighScoreName(std::string_view typed) override { setEnteredName(world(), typed); }
  void nameDialogDone() override { world().dialogDoneEvent.post(); }
  GameLock freezeForDialog() override { return {world().gameMutex, world().lockLimits.command}; }
  GameLock freezeForResize() override { return {world().gameMutex, world().lockLimits.hold}; }
};

}  // namespace

GameCommands& gameControl() {
  static GameControl game;
  return game;
}
