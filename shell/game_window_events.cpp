// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game window's event handler: its slots, its watch over the frame's and the client's events.
#include "shell/game_window_events.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <utility>

#include "core/game_commands.h"
#include "platform/game_window.h"
#include "platform/sync.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "shell/client_widget.h"
#include "shell/feature_hooks.h"
#include "shell/full_screen.h"
#include "shell/game_events.h"
#include "shell/game_menu.h"
#include "shell/main_frame.h"
#include "shell/message_boxes.h"
#include "shell/qt_game_window.h"
#include "shell/sound_command.h"
#include "shell/window_run.h"
#include "shell/window_sizing.h"
#include "sound/sound_output.h"

namespace {

using Slot = void (GameWindowEvents::*)();

struct MenuCommand {
  MenuItem item;
  Slot slot;
};

constexpr MenuCommand menuCommands[] = {
    {MenuItem::New, &GameWindowEvents::newGame},
    {MenuItem::Restart, &GameWindowEvents::restart},
    {MenuItem::Title, &GameWindowEvents::showTitle},
    {MenuItem::HighScores, &GameWindowEvents::showHighScores},
    {MenuItem::Introduction, &GameWindowEvents::showIntroduction},
    {MenuItem::Quit, &GameWindowEvents::quitCommand},
    {MenuItem::Sound, &GameWindowEvents::chooseSound},
    {MenuItem::DefaultSize, &GameWindowEvents::chooseDefaultSize},
    {MenuItem::FullScreen, &GameWindowEvents::toggleFullScreenCommand},
    {MenuItem::Pause, &GameWindowEvents::togglePause},
    {MenuItem::Help, &GameWindowEvents::showHelp},
};

}  // namespace

GameWindowEvents::GameWindowEvents(MainFrame& frame, QtGameWindow* window, WindowRun& run, GameCommands& game,
                                   SoundOutput& sound, WindowHooks hooks)
    : frame_(frame), window_(window), run_(run), game_(&game), sound_(&sound), hooks_(std::move(hooks)) {
  run_.programStarts();
  // A command may change what the game presents: it is shown at once, not at the next frame.
  for (const MenuCommand& command : menuCommands)
    connect(frame.menuItem(command.item), &QAction::triggered, this, [this, slot = command.slot] {
      (this->*slot)();
      frame_.client()->showChanges();
    });
  for (int n = smallestWindowSize; n <= largestWindowSize; ++n)
    connect(frame.menuItem(windowSizeItem(n)), &QAction::triggered, this, [this, n] {
      chooseWindowSize(n);
      frame_.client()->showChanges();
    });
  connect(frame.leaveFullScreenItem(), &QAction::triggered, this, &GameWindowEvents::leaveFullScreen);
  frame.installEventFilter(this);
  frame.client()->installEventFilter(this);
}

void GameWindowEvents::useGame(GameCommands& game, SoundOutput& sound) {
  game_ = &game;
  sound_ = &sound;
}

void GameWindowEvents::askThenAbandon(GameState screen) {
  if (confirmQuit()) game_->abandonGame(screen);
}

void GameWindowEvents::newGame() {
  if (!confirmQuit()) return;
  if (!game_->stopGame()) run_.quitEventLoop();
  game_->startGame(0, 100);
}

void GameWindowEvents::restart() {
  if (restartCommand(frame_.client(), run_, *game_)) run_.quitEventLoop();
}

void GameWindowEvents::showTitle() { askThenAbandon(GameState::Title); }
void GameWindowEvents::showHighScores() { askThenAbandon(GameState::HighScores); }
void GameWindowEvents::showIntroduction() { askThenAbandon(GameState::Intro); }

void GameWindowEvents::quitCommand() {
  if (confirmQuit()) run_.quitEventLoop();
}

// The dialog holds the game while it is open and restarts the sound with what it chose.
void GameWindowEvents::chooseSound() {
  runSoundDialog(frame_.client(), run_, run_.settings(), *game_, *sound_);
  hooks_.settingsChanged();
}

// A window size asks for a window.
void GameWindowEvents::chooseDefaultSize() {
  setFullScreen(frame_, *game_, run_, false);
  chooseDefaultWindowSize(frame_, *game_, run_);
  updateWindowSizeMenu(frame_, run_.settings().windowSize);
  hooks_.settingsChanged();
}

void GameWindowEvents::chooseWindowSize(int windowSize) {
  setFullScreen(frame_, *game_, run_, false);
  applyWindowSize(frame_, *game_, run_, windowSize);
  updateWindowSizeMenu(frame_, run_.settings().windowSize);
  hooks_.settingsChanged();
}

void GameWindowEvents::toggleFullScreenCommand() {
  toggleFullScreen(frame_, *game_, run_);
  hooks_.settingsChanged();
}
void GameWindowEvents::togglePause() { game_->togglePause(); }
void GameWindowEvents::showHelp() { frame_.client()->surface().window().showHelp(); }
void GameWindowEvents::leaveFullScreen() {
  setFullScreen(frame_, *game_, run_, false);
  hooks_.settingsChanged();
}
void GameWindowEvents::fieldGeometryChanged() { relayOutField(frame_, *game_); }

void GameWindowEvents::paintClient() {
  if (window_) window_->paintTaken();
  game_->repaintWorld();
  frame_.client()->showChanges();
}

void GameWindowEvents::askHighScoreName() {
  // A request that comes after the quit was never seen by the player: the dialog's own empty
  // answer, so that the score is stored and the game thread can end.
  if (run_.programEnding()) {
    game_->enterHighScoreName("");
    game_->nameDialogDone();
    return;
  }
  runHighScoreNameDialog(frame_.client(), run_, *game_);
  // The game thread waits inside its tick for this, whatever the dialog did.
  game_->nameDialogDone();
}

void GameWindowEvents::activationChanged(bool active) {
  if (!active) {
    // Activation going to one of the game's own dialogs or message boxes takes no hold: they
    // freeze the game already, and while the name dialog is open the game thread keeps the mutex,
    // so the hold's wait would stand the whole window still for its full second.
    if (!activationHold_ && run_.ownDialogsRunning() == 0) activationHold_ = game_->holdGame();
  } else if (activationHold_) {
    game_->releaseGame();
    activationHold_ = false;
  }
}

void GameWindowEvents::minimisedOrRestored() {
  if (frame_.isMinimized()) {
    if (!minimiseHold_) minimiseHold_ = game_->holdGame();
  } else if (minimiseHold_) {
    game_->releaseGame();
    minimiseHold_ = false;
  }
}

bool GameWindowEvents::mouseEvent(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  ClientWidget* client = frame_.client();
  const QPointF position = mouse->position();
  const std::optional<Point> pixel = client->windowPixelAt(position);
  if (event->type() == QEvent::MouseButtonRelease) {
    if (!buttonOneDown_) return false;
    buttonOneDown_ = false;
    if ((position.toPoint() - pressPosition_).manhattanLength() < QApplication::startDragDistance() &&
        client->rect().contains(position.toPoint()) && pixel)
      game_->clickOnWorld(*pixel);
  } else {
    // Qt reports the second press of a double click as a double click: it fires all the same.
    buttonOneDown_ = true;
    pressPosition_ = position.toPoint();
    if (pixel) game_->fireBlast(*pixel);
  }
  client->showChanges();
  return false;
}

bool GameWindowEvents::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool windowEvent = type == QEvent::WindowActivate || type == QEvent::WindowDeactivate ||
                           type == QEvent::WindowStateChange || type == QEvent::Close;
  // Minimising, restoring, activation and closing are the frame's.
  if (watched == &frame_) return windowEvent && handleEvent(event);
  if (watched != frame_.client()) return false;
  // Qt tells every widget of a window about its activation and state; the frame's own events
  // are the ones that count.
  if (windowEvent) return false;
  if (type == QEvent::ScreenChangeInternal || type == QEvent::Resize) {
    // On a screen of another device pixel ratio, or at a new size in full screen, the field is
    // laid out anew once the move or resize is over.
    const ClientWidget& client = *frame_.client();
    if (client.fieldLayout().fieldSide > 0 && client.fieldNeedsNewLayout())
      QMetaObject::invokeMethod(
          this, [this] { fieldGeometryChanged(); }, Qt::QueuedConnection);
    return false;
  }
  return handleEvent(event);
}

bool GameWindowEvents::handleEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == PlaySoundEvent::eventType) {
    // Whether and where it is heard is the sound's to decide.
    sound_->play(static_cast<PlaySoundEvent*>(event)->sound);
    return true;
  }
  if (type == highScoreNameEventType) {
    askHighScoreName();
    return true;
  }
  if (type == showHelpEventType) {
    hooks_.showHelp();
    return true;
  }
  if (type == gamePaintEventType) {
    paintClient();
    return true;
  }
  if (type == frameReadyEventType) {
    if (window_) window_->frameTaken();
    frame_.client()->showChanges();
    return true;
  }
  switch (type) {
    case QEvent::MouseMove:
      // The client's cursor is the game pointer, so Qt shows it over the playfield.
      frame_.pointerMovedOverClient(static_cast<QMouseEvent*>(event)->position());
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
      if (confirmQuit()) run_.quitEventLoop();
      return true;
    default:
      return false;
  }
}

bool GameWindowEvents::confirmQuit() {
  // Not had in time, it asks all the same: the state is the game thread's to change then, and
  // is not looked at.
  const GameLock freeze = game_->freezeForDialog();
  if (freeze && !game_->gameInProgress()) return true;
  auto box = makeQuitQuestionBox(&frame_);
  return run_.runMessageBox(*box) == QMessageBox::Yes;
}

void GameWindowEvents::releaseAllHolds() {
  activationHold_ = false;
  minimiseHold_ = false;
  game_->releaseEveryHold();
}
