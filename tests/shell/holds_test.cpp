// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Minimising and losing activation hold the game through the shared, counted hold.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/game_commands.h"
#include "core/game_control.h"
#include "core/game_thread.h"
#include "shell/feature_hooks.h"
#include "shell/game_menu.h"
#include "shell/game_window_events.h"
#include "shell/main_frame.h"
#include "shell/message_boxes.h"
#include "shell/window_sizing.h"
#include "sound/settings.h"
#include "tests/shell/shell_fixture.h"

namespace {

class HoldsTest : public ShellTest {
 public:
  void minimise() { mainFrame()->setWindowState(Qt::WindowMinimized); }
  void restore() { mainFrame()->setWindowState(Qt::WindowNoState); }
  void loseActivation() { send(QEvent::WindowDeactivate); }
  void regainActivation() { send(QEvent::WindowActivate); }

 private:
  void send(QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(mainFrame(), &event);
  }
};

TEST_F(HoldsTest, MinimisingDuringAPauseKeepsTheGameHeldUntilBothHaveEnded) {
  struct Order {
    const char* name;
    bool pauseEndsFirst;
  };
  for (Order order : {Order{"pause ends first", true}, Order{"restored first", false}}) {
    SCOPED_TRACE(order.name);
    const bool pause = holdGame(world());  // what the Pause command takes
    ASSERT_TRUE(pause);
    minimise();
    EXPECT_TRUE(gameWindowEvents()->minimiseHoldInForce());
    EXPECT_EQ(world().holdCount, 2);

    if (order.pauseEndsFirst)
      releaseGame(world());
    else
      restore();
    EXPECT_FALSE(gameCouldTick(world()));

    if (order.pauseEndsFirst)
      restore();
    else
      releaseGame(world());
    EXPECT_TRUE(gameCouldTick(world()));
    EXPECT_FALSE(gameWindowEvents()->minimiseHoldInForce());
    EXPECT_EQ(world().holdCount, 0);
  }
}

TEST_F(HoldsTest, LosingActivationHoldsTheGameUntilTheWindowIsActiveAgain) {
  loseActivation();
  EXPECT_TRUE(gameWindowEvents()->activationHoldInForce());
  EXPECT_FALSE(gameCouldTick(world()));
  regainActivation();
  EXPECT_FALSE(gameWindowEvents()->activationHoldInForce());
  EXPECT_TRUE(gameCouldTick(world()));
}

TEST_F(HoldsTest, ARepeatedLossOfActivationTakesOneHoldOnly) {
  loseActivation();
  loseActivation();
  regainActivation();
  EXPECT_EQ(world().holdCount, 0);
  EXPECT_TRUE(gameCouldTick(world()));
}

TEST_F(HoldsTest, SwitchingToAnotherWindowAndBackTakesAndEndsOneHold) {
  applyWindowSize(*mainFrame(), commands(), run, settings.windowSize);
  QApplication::setActiveWindow(mainFrame());
  QWidget otherApplication;
  otherApplication.show();
  QApplication::setActiveWindow(&otherApplication);
  EXPECT_TRUE(gameWindowEvents()->activationHoldInForce());
  EXPECT_EQ(world().holdCount, 1);  // the client hears of it too, but the frame's hold is the one
  QApplication::setActiveWindow(mainFrame());
  EXPECT_FALSE(gameWindowEvents()->activationHoldInForce());
  EXPECT_EQ(world().holdCount, 0);
}

// The game's own dialogs and message boxes freeze the game themselves. Activation going to
// one of them takes no hold, so the window never waits for the mutex there: while the name
// dialog is open the game thread keeps it, and a hold would stand the window still for a second.
TEST_F(HoldsTest, ActivationGoingToOneOfTheGamesOwnDialogsTakesNoHold) {
  applyWindowSize(*mainFrame(), commands(), run, settings.windowSize);
  struct Dialog {
    const char* name;
    std::function<void()> open;
  };
  const Dialog dialogs[] = {
      {"name dialog", [this] { runHighScoreNameDialog(clientWindow(), run, commands()); }},
      {"restart dialog", [this] { menuItem(MenuItem::Restart)->trigger(); }},
      {"sound dialog", [this] { menuItem(MenuItem::Sound)->trigger(); }},
      {"quit question",
       [this] {
         enterState(world(), GameState::Playing);
         menuItem(MenuItem::Quit)->trigger();
         enterState(world(), GameState::Title);
       }},
      {"error box", [this] { run.showErrorBox("Unable to stop game!", mainFrame()); }},
  };
  for (const Dialog& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    QApplication::setActiveWindow(mainFrame());
    ASSERT_EQ(world().holdCount, 0);
    bool ran = false;
    bool heldInside = true;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal) return;
      player.stop();
      ran = true;
      QApplication::setActiveWindow(modal);  // the desktop activates it
      heldInside = gameWindowEvents()->activationHoldInForce();
      modal->done(0);
    });
    player.start(5);
    dialog.open();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(heldInside);
    QApplication::setActiveWindow(mainFrame());
    EXPECT_FALSE(gameWindowEvents()->activationHoldInForce());
    EXPECT_EQ(world().holdCount, 0);
    EXPECT_TRUE(gameCouldTick(world()));
  }
}

// While the game thread keeps the mutex (waiting for the name dialog inside its tick) a hold
// runs out after 1000 ms; its end must then not give back a hold that another holder took since.
TEST_F(HoldsTest, AHoldNotGrantedIsNotReleasedLater) {
  struct Holder {
    const char* name;
    void (HoldsTest::*take)();
    void (HoldsTest::*end)();
    std::function<bool()> inForce;
  };
  for (const Holder& holder : {Holder{"minimise", &HoldsTest::minimise, &HoldsTest::restore,
                                      [this] { return gameWindowEvents()->minimiseHoldInForce(); }},
                               Holder{"activation", &HoldsTest::loseActivation, &HoldsTest::regainActivation,
                                      [this] { return gameWindowEvents()->activationHoldInForce(); }}}) {
    SCOPED_TRACE(holder.name);
    ForeignHold gameThreadInDialog(world());
    (this->*holder.take)();
    EXPECT_FALSE(holder.inForce());
    EXPECT_EQ(world().holdCount, 0);
    gameThreadInDialog.release();

    const bool pause = holdGame(world());
    ASSERT_TRUE(pause);
    (this->*holder.end)();
    EXPECT_EQ(world().holdCount, 1);
    EXPECT_FALSE(gameCouldTick(world()));
    releaseGame(world());
    EXPECT_TRUE(gameCouldTick(world()));
  }
}

}  // namespace
