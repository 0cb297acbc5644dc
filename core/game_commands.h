// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What the game window asks of the game: the menu's game commands, button 1 and the holds.
#pragma once

#include <cstdint>

#include "render/matrix.h"
#include "world/game_state.h"

// The game window's event handler reaches the game through this alone, so a test can hand it a fake and
// see each command arrive. Every call comes on the user-interface thread.
class GameCommands {
 public:
  virtual ~GameCommands() = default;

  // The menu's commands (the game control's functions of the same names).
  virtual void startGame(int wave, int shield) = 0;
  // False when the world was not cleared in time.
  virtual bool stopGame() = 0;
  // The restart dialog's result; true when the window must post itself the quit message.
  virtual bool restartGame(uint32_t restartResult) = 0;
  virtual void abandonGame(GameState screen) = 0;
  virtual void togglePause() = 0;

  // Button 1 at a client pixel (x, y from the bottom-left): gone down, and clicked.
  virtual void fireBlast(Point pixel) = 0;
  virtual void clickOnWorld(Point pixel) = 0;

  // The shared, counted hold on the game; only a granted hold is released.
  virtual bool holdGame() = 0;
  virtual void releaseGame() = 0;
};

// The game itself.
GameCommands& gameControl();
