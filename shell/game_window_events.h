// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game window's event handler: the menu's commands as slots, paint, mouse, holds and the game's
// requests, on the game's commands and the sound it is handed.
#pragma once

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <functional>

enum class GameState : std::uint8_t;
class GameCommands;
class MainFrame;
class QEvent;
class QtGameWindow;
class SoundOutput;
class WindowRun;

// What the handler asks of the program around it.
struct WindowHooks {
  // Opens the help window, for the Help command and the game.
  std::function<void()> showHelp;
  // The player changed a setting (the sound dialog, a window size, full screen): it is saved.
  std::function<void()> settingsChanged;
};

class GameWindowEvents final : public QObject {
 public:
  // Connects the frame's menu items and its Esc to the slots below and watches the frame's and
  // the client's events; `window` is the game-window interface on the frame (null: none), `run`
  // runs the dialogs and boxes and ends the program. The program runs from now on (see
  // WindowRun::programStarts).
  GameWindowEvents(MainFrame& frame, QtGameWindow* window, WindowRun& run, GameCommands& game,
                   SoundOutput& sound, WindowHooks hooks);

  // What the handler reaches from now on: a test may hand it fakes while the window exists.
  void useGame(GameCommands& game, SoundOutput& sound);

  // The menu's commands.
  void newGame();
  void restart();
  void showTitle();
  void showHighScores();
  void showIntroduction();
  void quitCommand();
  void chooseSound();
  void chooseDefaultSize();
  void chooseWindowSize(int windowSize);
  void toggleFullScreenCommand();
  void togglePause();
  void showHelp();
  // Esc's way out of full screen.
  void leaveFullScreen();
  // The field went to a screen of another pixel ratio, or was resized in full screen: it is laid
  // out anew, holding the game.
  void fieldGeometryChanged();

  // True when the player agrees to end the game in progress (or no game is in progress).
  bool confirmQuit();
  // Gives back every hold the user-interface thread has on the game.
  void releaseAllHolds();
  // True while the hold taken when the window lost activation, or was minimised, is in force.
  bool activationHoldInForce() const { return activationHold_; }
  bool minimiseHoldInForce() const { return minimiseHold_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the event was handled here; false leaves it to Qt's default processing.
  bool handleEvent(QEvent* event);
  bool mouseEvent(QEvent* event);
  void askThenAbandon(GameState screen);
  void paintClient();
  void askHighScoreName();
  void activationChanged(bool active);
  void minimisedOrRestored();

  MainFrame& frame_;
  QtGameWindow* window_;
  WindowRun& run_;
  GameCommands* game_;
  SoundOutput* sound_;
  WindowHooks hooks_;
  // The holds taken when the window lost activation or was minimised, while in force.
  bool activationHold_ = false;
  bool minimiseHold_ = false;
  // Where button 1 went down, for telling a click from a drag.
  QPoint pressPosition_;
  bool buttonOneDown_ = false;
};
