// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// handleGameWindowEvent and the commands and requests it serves.
#include "shell/game_window_events.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

#include "core/game_commands.h"
#include "help/help_window.h"
#include "platform/game_window.h"
#include "platform/sync.h"
#include "shell/client_widget.h"
#include "shell/feature_hooks.h"
#include "shell/full_screen.h"
#include "shell/game_events.h"
#include "shell/game_menu.h"
#include "shell/game_windows.h"
#include "shell/main_frame.h"
#include "shell/message_boxes.h"
#include "shell/modal_run.h"
#include "shell/program.h"
#include "shell/qt_game_window.h"
#include "shell/sound_command.h"
#include "shell/window_sizing.h"
#include "sound/sound_output.h"

namespace {

// What the handler keeps from one event to the next. There is one game window, and its events
// all come on the user-interface thread.
struct HandlerState {
  // Connected before the window exists (createGameWindows), so never null in an event.
  GameCommands* game = nullptr;
  SoundOutput* sound = nullptr;
  // The holds taken when the window lost activation or was minimised, while in force.
  bool activationHold = false;
  bool minimiseHold = false;
  // Where button 1 went down, for telling a click from a drag.
  QPoint pressPosition;
  bool buttonOneDown = false;
  bool quitPosted = false;
  // The program is ending: no name is asked any more.
  bool ending = false;
};

HandlerState& handler() {
  static HandlerState state;
  return state;
}

void askThenAbandon(GameState screen) {
  if (confirmQuit()) handler().game->abandonGame(screen);
}

void menuCommand(int id) {
  switch (id) {
    case menu::newGame:
      if (!confirmQuit()) return;
      if (!handler().game->stopGame()) postQuitMessage();
      handler().game->startGame(0, 100);
      return;
    case menu::restart:
      restartCommand(*handler().game);
      return;
    case menu::title:
      askThenAbandon(GameState::Title);
      return;
    case menu::highScores:
      askThenAbandon(GameState::HighScores);
      return;
    case menu::introduction:
      askThenAbandon(GameState::Intro);
      return;
    case menu::quit:
      if (confirmQuit()) postQuitMessage();
      return;
    case menu::sound:
      // The dialog holds the game while it is open and restarts the sound with what it chose.
      runSoundDialog(clientWindow(), *handler().game, *handler().sound);
      saveChangedSettings();
      return;
    case menu::defaultSize:
      // A window size asks for a window.
      setFullScreen(*handler().game, false);
      chooseDefaultWindowSize(*handler().game);
      updateWindowSizeMenu();
      saveChangedSettings();
      return;
    case menu::fullScreen:
      toggleFullScreen(*handler().game);
      saveChangedSettings();
      return;
    case menu::pause:
      handler().game->togglePause();
      return;
    case menu::help:
      gameWindow().showHelp();
      return;
    default:
      if (id >= menu::size400 && id <= menu::size900) {
        setFullScreen(*handler().game, false);
        applyWindowSize(*handler().game, id % 10);
        updateWindowSizeMenu();
        saveChangedSettings();
      }
      return;
  }
}

void paintClient() {
  if (QtGameWindow* window = qtGameWindow()) window->paintTaken();
  handler().game->repaintWorld();
  clientWindow()->showChanges();
}

void askHighScoreName() {
  // A request that comes after the quit was never seen by the player: the dialog's own empty
  // answer, so that the score is stored and the game thread can end.
  if (programEnding()) {
    handler().game->enterHighScoreName("");
    handler().game->nameDialogDone();
    return;
  }
  runHighScoreNameDialog(*handler().game);
  // The game thread waits inside its tick for this, whatever the dialog did.
  handler().game->nameDialogDone();
}

void activationChanged(bool active) {
  HandlerState& h = handler();
  if (!active) {
    // Activation going to one of the game's own dialogs or message boxes takes no hold: they
    // freeze the game already, and while the name dialog is open the game thread keeps the mutex,
    // so the hold's wait would stand the whole window still for its full second.
    if (!h.activationHold && ownDialogsRunning() == 0) h.activationHold = h.game->holdGame();
  } else if (h.activationHold) {
    h.game->releaseGame();
    h.activationHold = false;
  }
}

void minimisedOrRestored() {
  HandlerState& h = handler();
  if (mainFrame()->isMinimized()) {
    if (!h.minimiseHold) h.minimiseHold = h.game->holdGame();
  } else if (h.minimiseHold) {
    h.game->releaseGame();
    h.minimiseHold = false;
  }
}

bool mouseEvent(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  const QPointF position = mouse->position();
  const std::optional<Point> pixel = clientWindow()->windowPixelAt(position);
  HandlerState& h = handler();
  if (event->type() == QEvent::MouseButtonRelease) {
    if (!h.buttonOneDown) return false;
    h.buttonOneDown = false;
    if ((position.toPoint() - h.pressPosition).manhattanLength() < QApplication::startDragDistance() &&
        clientWindow()->rect().contains(position.toPoint()) && pixel)
      h.game->clickOnWorld(*pixel);
  } else {
    // Qt reports the second press of a double click as a double click: it fires all the same.
    h.buttonOneDown = true;
    h.pressPosition = position.toPoint();
    if (pixel) h.game->fireBlast(*pixel);
  }
  clientWindow()->showChanges();
  return false;
}

}  // namespace

void connectGameWindowEvents(GameCommands& commands, SoundOutput& output) {
  HandlerState& h = handler();
  h.game = &commands;
  h.sound = &output;
  h.quitPosted = false;
  h.ending = false;
}

bool handleGameWindowEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == MenuCommandEvent::eventType) {
    menuCommand(static_cast<MenuCommandEvent*>(event)->id);
    clientWindow()->showChanges();
    return true;
  }
  if (type == PlaySoundEvent::eventType) {
    // Whether and where it is heard is the sound's to decide.
    handler().sound->play(static_cast<PlaySoundEvent*>(event)->sound);
    return true;
  }
  if (type == highScoreNameEventType) {
    askHighScoreName();
    return true;
  }
  if (type == showHelpEventType) {
    showHelpWindow(mainFrame());
    return true;
  }
  if (type == gamePaintEventType) {
    paintClient();
    return true;
  }
  if (type == frameReadyEventType) {
    if (QtGameWindow* window = qtGameWindow()) window->frameTaken();
    clientWindow()->showChanges();
    return true;
  }
  switch (type) {
    case QEvent::MouseMove:
      // The client's cursor is the game pointer, so Qt shows it over the playfield.
      mainFrame()->pointerMovedOverClient(static_cast<QMouseEvent*>(event)->position());
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      return mouseEvent(event);
    case QEvent::WindowActivate:
      activationChanged(true);
      return false;
    case QEvent::WindowDeactivate:
      activationChanged(false);
      return false;
    case QEvent::WindowStateChange:
      minimisedOrRestored();
      return false;
    case QEvent::Close:
      // Closing the frame is the Quit command: during a game it asks the same question first.
      event->ignore();
      if (confirmQuit()) postQuitMessage();
      return true;
    default:
      return false;
  }
}

bool activationHoldInForce() { return handler().activationHold; }
bool minimiseHoldInForce() { return handler().minimiseHold; }

void leaveFullScreen() {
  setFullScreen(*handler().game, false);
  saveChangedSettings();
}

void fieldGeometryChanged() { relayOutField(*handler().game); }

bool confirmQuit() {
  // Not had in time, it asks all the same: the state is the game thread's to change then, and
  // is not looked at.
  const GameLock freeze = handler().game->freezeForDialog();
  if (freeze && !handler().game->gameInProgress()) return true;
  auto box = makeQuitQuestionBox(mainFrame());
  return runMessageBox(*box) == QMessageBox::Yes;
}

// exit(), not quit(): Qt's quit first asks every window to close, and the frame answers a close
// by posting the quit message.
void postQuitMessage() {
  QMetaObject::invokeMethod(
      qApp,
      [] {
        handler().quitPosted = true;
        QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
}

bool quitPosted() { return handler().quitPosted; }

bool programEnding() { return handler().quitPosted || handler().ending; }

void answerNameRequestsUnasked() {
  handler().ending = true;
  QCoreApplication::sendPostedEvents(nullptr, highScoreNameEventType);
}

void releaseAllHolds() {
  HandlerState& h = handler();
  h.activationHold = false;
  h.minimiseHold = false;
  h.game->releaseEveryHold();
}
