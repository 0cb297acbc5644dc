// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What the game window asks of the game: the menu's game commands, button 1, the holds, the
// repaint, the dialogs' results and the freezes.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/sync.h"
#include "render/matrix.h"
#include "world/game_state.h"

// The longest high-score name the game keeps (the game control checks it against the table's).
inline constexpr int highScoreNameLength = 15;

// The game window's event handler reaches the game through this alone, so a test can hand it a fake and
// see each command arrive. Every call comes on the user-interface thread.
class GameCommands {
 public:
  virtual ~GameCommands() = default;

  // The menu's commands (the game control's functions of the same names).
  virtual void startGame(int wave, int shield) = 0;
  // False when the world was not cleared in time.
  virtual bool stopGame() = 0;
  // The restart dialog's result (0: cancelled), kept by the game; true when the window must quit.
  virtual bool restartGame(uint32_t restartResult) = 0;
  virtual void abandonGame(GameState screen) = 0;
  virtual void togglePause() = 0;

  // Button 1 at a client pixel (x, y from the bottom-left): gone down, and clicked.
  virtual void fireBlast(Point pixel) = 0;
  virtual void clickOnWorld(Point pixel) = 0;

  // The shared, counted hold on the game; only a granted hold is released.
  virtual bool holdGame() = 0;
  virtual void releaseGame() = 0;
  // Gives back every hold at once, whoever took it (the program is ending).
  virtual void releaseEveryHold() = 0;

  // True from a game's incoming wave to its between-waves screen. Ask it under a freeze: the
  // game thread may change the state at any tick.
  virtual bool gameInProgress() = 0;

  // The window was exposed. A held game cannot draw for itself, so its frozen scene is drawn
  // now; in every case the next tick draws the whole scene anew.
  virtual void repaintWorld() = 0;

  // What the high-score name dialog took: kept (upper-cased, at most highScoreNameLength
  // characters) for the game thread, which reads it once the dialog is done.
  virtual void enterHighScoreName(std::string_view typed) = 0;
  // The name dialog has closed, whatever it did: the game thread waiting in its tick goes on.
  virtual void nameDialogDone() = 0;

  // The game thread is kept out for as long as the returned lock lives: while a dialog or the
  // quit question is open (waiting for it at most the world's command limit), or while the surface
  // changes its size (at most its hold limit). A lock not had in time holds nothing.
  [[nodiscard]] virtual GameLock freezeForDialog() = 0;
  [[nodiscard]] virtual GameLock freezeForResize() = 0;
};
