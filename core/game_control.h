// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Beginning, pausing and ending games: what the menu commands call on the user-interface thread.
#pragma once

#include <cstdint>

#include "core/game_commands.h"
#include "core/game_thread.h"
#include "world/game_stop.h"

// The game itself, as the window's commands reach it: the commands carried out on its world.
// Those who make the window hand it in; the window's own code sees only the GameCommands.
class GameControl final : public GameCommands {
 public:
  explicit GameControl(World& world) : world_(world) {}

  void startGame(int wave, int shield) override;
  bool stopGame() override;
  bool restartGame(uint32_t restartResult) override;
  void abandonGame(GameState screen) override;
  void togglePause() override;
  void fireBlast(Point pixel) override;
  void clickOnWorld(Point pixel) override;
  bool holdGame() override;
  void releaseGame() override;
  void releaseEveryHold() override;
  bool gameInProgress() override;
  void repaintWorld() override;
  void enterHighScoreName(std::string_view typed) override;
  void nameDialogDone() override;
  GameLock freezeForDialog() override;
  GameLock freezeForResize() override;

 private:
  World& world_;
};

void startGame(World& w, int wave, int shield);
void abandonGame(World& w, GameState screen);
// stopGame, with a score that earned a place on the game-over screen entered first.
bool stopGameKeepingScore(World& w);
void togglePause(World& w);
void endPause(World& w);

// True from a game's incoming wave to its between-waves screen.
bool gameInProgress(World& w);
// The window was exposed: a held game's frozen scene is drawn now, and the next tick repaints.
void repaintHeldWorld(World& w);
// Gives back every hold the user-interface thread has on the game.
void releaseEveryHold(World& w);
