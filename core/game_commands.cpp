// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game commands as the game itself carries them out.
#include "core/game_commands.h"

#include "core/game_control.h"
#include "core/restart_game.h"
#include "screens/wave_flow.h"
#include "world/blast.h"
#include "world/game_stop.h"
#include "world/game_sync.h"

namespace {

class GameControl final : public GameCommands {
 public:
  void startGame(int wave, int shield) override { ::startGame(wave, shield); }
  bool stopGame() override { return ::stopGame(); }
  bool restartGame(uint32_t restartResult) override { return restartGameFrom(restartResult); }
  void abandonGame(GameState screen) override { ::abandonGame(screen); }
  void togglePause() override { ::togglePause(); }
  void fireBlast(Point pixel) override { ::fireBlast(pixel); }
  void clickOnWorld(Point pixel) override { ::clickOnWorld(pixel); }
  bool holdGame() override { return ::holdGame(); }
  void releaseGame() override { ::releaseGame(); }
};

}  // namespace

GameCommands& gameControl() {
  static GameControl game;
  return game;
}
