// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game window's event handler with the game and the sound replaced by recording fakes: each menu
// command, button 1, the holds, the repaint, the dialogs' results, the freezes and played sounds
// reach them with the right call and values.
#include "shell/game_window_events.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/game_commands.h"
#include "core/game_control.h"
#include "platform/game_window.h"
#include "platform/sync.h"
#include "screens/restart_code.h"
#include "shell/client_widget.h"
#include "shell/game_events.h"
#include "shell/game_menu.h"
#include "shell/main_frame.h"
#include "shell/name_dialog.h"
#include "shell/restart_dialog.h"
#include "sound/settings.h"
#include "sound/sound_device.h"
#include "sound/sound_dialog.h"
#include "tests/shell/dialog_driver.h"
#include "tests/shell/shell_fixture.h"

namespace {

using Calls = std::vector<std::string>;

std::string nameOf(GameState state) {
  switch (state) {
    case GameState::Title:
      return "Title";
    case GameState::HighScores:
      return "HighScores";
    case GameState::Intro:
      return "Intro";
    case GameState::Playing:
      return "Playing";
    default:
      return std::to_string(static_cast<int>(state));
  }
}

std::string at(Point pixel) { return std::to_string(pixel.x) + "," + std::to_string(pixel.y); }

// Records every command, in order; answers the calls that return something as told. The freezes
// lock a mutex of its own, so a test can see what ran under one.
class FakeGame final : public GameCommands {
 public:
  Calls calls;
  int repaints = 0;
  bool grantsHolds = true;
  bool inProgress = false;
  // The freezes asked for ("dialog" or "resize"), in order, and whether they are granted.
  Calls freezes;
  bool grantsFreezes = true;
  // Whether the last question about the game in progress came under a freeze.
  bool askedWhileFrozen = false;
  EventSem nameDialogClosed;

  bool frozen() const { return freezeMutex_.heldByThisThread(); }

  void startGame(int wave, int shield) override {
    calls.push_back("startGame " + std::to_string(wave) + " " + std::to_string(shield));
  }
  bool stopGame() override {
    calls.push_back("stopGame");
    return true;
  }
  bool restartGame(uint32_t restartResult) override {
    calls.push_back("restartGame " + std::to_string(restartResult));
    return false;
  }
  void abandonGame(GameState screen) override { calls.push_back("abandonGame " + nameOf(screen)); }
  void togglePause() override { calls.push_back("togglePause"); }
  void fireBlast(Point pixel) override { calls.push_back("fireBlast " + at(pixel)); }
  void clickOnWorld(Point pixel) override { calls.push_back("clickOnWorld " + at(pixel)); }
  bool holdGame() override {
    calls.push_back("holdGame");
    return grantsHolds;
  }
  void releaseGame() override { calls.push_back("releaseGame"); }
  void releaseEveryHold() override { calls.push_back("releaseEveryHold"); }
  // A question, not a command: not recorded.
  bool gameInProgress() override {
    askedWhileFrozen = frozen();
    return inProgress;
  }
  // Counted apart from the commands: the window paints whenever Qt asks it to.
  void repaintWorld() override { ++repaints; }
  void enterHighScoreName(std::string_view typed) override {
    calls.push_back("enterHighScoreName " + std::string(typed));
  }
  void nameDialogDone() override {
    calls.push_back("nameDialogDone");
    nameDialogClosed.post();
  }
  GameLock freezeForDialog() override { return freeze("dialog"); }
  GameLock freezeForResize() override { return freeze("resize"); }

 private:
  GameLock freeze(const char* kind) {
    freezes.emplace_back(kind);
    return grantsFreezes ? GameLock(freezeMutex_) : GameLock();
  }

  GameMutex freezeMutex_;
};

// Records the sounds handed to it, and for each restart the sound flags it was restarted with and
// whether a dialog was still open then.
class FakeSound final : public SoundOutput {
 public:
  explicit FakeSound(const Settings& settings) : settings_(settings) {}
  std::vector<SoundId> played;
  struct Restart {
    uint32_t soundFlags;
    bool dialogOpen;
  };
  std::vector<Restart> restarts;

  void play(SoundId id) override { played.push_back(id); }
  void restart() override {
    restarts.push_back({settings_.soundFlags, QApplication::activeModalWidget() != nullptr});
  }

 private:
  const Settings& settings_;
};

class GameWindowEventsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    menuItem(windowSizeItem(5))->trigger();  // 500 pixels
    gameWindowEvents()->useGame(game, sound);
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents();
    gameWindowEvents()->useGame(commands(), ShellTest::sound);
    ShellTest::TearDown();
  }

  // Pixels given from the client's bottom-left; Qt counts rows from the top.
  QPoint qtPoint(int x, int yFromBottom) { return QPoint(x, clientWindow()->height() - 1 - yFromBottom); }

  FakeGame game;
  FakeSound sound{settings};
};

TEST_F(GameWindowEventsTest, TheMenusGameCommandsReachTheGame) {
  struct Case {
    MenuItem item;
    bool inProgress;                     // the game's answer to whether a game is in progress
    QMessageBox::StandardButton answer;  // to the quit question, where it is asked
    Calls calls;
  };
  const Case cases[] = {
      {MenuItem::New, false, QMessageBox::No, {"stopGame", "startGame 0 100"}},
      {MenuItem::New, true, QMessageBox::Yes, {"stopGame", "startGame 0 100"}},
      {MenuItem::New, true, QMessageBox::No, {}},
      {MenuItem::Title, false, QMessageBox::No, {"abandonGame Title"}},
      {MenuItem::Title, true, QMessageBox::Yes, {"abandonGame Title"}},
      {MenuItem::HighScores, false, QMessageBox::No, {"abandonGame HighScores"}},
      {MenuItem::Introduction, false, QMessageBox::No, {"abandonGame Intro"}},
      {MenuItem::Introduction, true, QMessageBox::No, {}},
      {MenuItem::Pause, true, QMessageBox::No, {"togglePause"}},
      {MenuItem::Size600, true, QMessageBox::No, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << static_cast<int>(c.item)
                                    << (c.inProgress ? " in a game" : " between games")
                                    << (c.answer == QMessageBox::Yes ? ", agreeing" : ", refusing"));
    AnsweringRunner player(run, c.answer);
    game.inProgress = c.inProgress;
    game.calls.clear();
    menuItem(c.item)->trigger();
    EXPECT_EQ(game.calls, c.calls);
  }
  EXPECT_TRUE(sound.played.empty());
  EXPECT_TRUE(sound.restarts.empty());
}

TEST_F(GameWindowEventsTest, TheRestartCommandHandsTheDialogsCodeToTheGame) {
  char code[7];
  encodeRestartCode(12, 37, code);
  bool frozenWhileOpen = false;
  DialogDriver<RestartDialog> player([&](RestartDialog& dialog) {
    frozenWhileOpen = game.frozen();
    QTest::keyClicks(dialog.codeEntry(), QString::fromLatin1(code));
    dialog.restartButton()->click();
  });
  menuItem(MenuItem::Restart)->trigger();
  ASSERT_TRUE(player.ran());
  EXPECT_EQ(game.calls, Calls{"restartGame " + std::to_string((restartCheckValue << 16) | (12u << 8) | 37u)});
  EXPECT_EQ(game.freezes, Calls{"dialog"});
  EXPECT_TRUE(frozenWhileOpen);
  EXPECT_FALSE(game.frozen());
}

TEST_F(GameWindowEventsTest, TheSoundCommandRestartsTheSoundOnceTheDialogHasClosedWithWhatItKept) {
  struct Case {
    const char* name;
    const char* button;
    uint32_t restartedWith;
  };
  for (Case c : {Case{"Done", "done", speakerFlag}, Case{"Cancel", "cancel", 0}}) {
    SCOPED_TRACE(c.name);
    settings.soundFlags = 0;
    sound.restarts.clear();
    game.freezes.clear();
    bool frozenWhileOpen = false;
    DialogDriver<SoundDialog> player([&](SoundDialog& dialog) {
      frozenWhileOpen = game.frozen();
      dialog.findChild<QRadioButton*>("pcSpeaker")->click();
      dialog.findChild<QAbstractButton*>(c.button)->click();
    });
    menuItem(MenuItem::Sound)->trigger();
    ASSERT_TRUE(player.ran());
    ASSERT_EQ(sound.restarts.size(), 1u);
    EXPECT_EQ(sound.restarts[0].soundFlags, c.restartedWith);
    EXPECT_FALSE(sound.restarts[0].dialogOpen);
    EXPECT_EQ(game.freezes, Calls{"dialog"});
    EXPECT_TRUE(frozenWhileOpen);
    EXPECT_FALSE(game.frozen());
  }
  EXPECT_TRUE(game.calls.empty());
}

// A played sound arrives as the same sound id, whatever the settings: whether and where
// it is heard is for the sound output to decide, not the window.
TEST_F(GameWindowEventsTest, EveryPlayedSoundReachesTheSoundOutputWithItsId) {
  const std::vector<SoundId> posted = {SoundId::Explosion, SoundId::BigExplosion,  SoundId::MissileLaunch,
                                       SoundId::ShieldHit, SoundId::EnergyRelease, SoundId::Victory,
                                       SoundId::Title};
  for (uint32_t flags : {0u, speakerFlag, soundOffFlag, soundOffFlag | speakerFlag}) {
    SCOPED_TRACE(testing::Message() << "sound flags " << flags);
    settings.soundFlags = flags;
    sound.played.clear();
    // Posted as game code posts them, from the game thread.
    std::thread([this, &posted] {
      for (SoundId id : posted) surface().window().playSound(id);
    }).join();
    EXPECT_TRUE(sound.played.empty());  // not before the window's queue is served
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(sound.played, posted);
  }
  EXPECT_TRUE(game.calls.empty());
}

// Each request is taken only after those the game thread made before it, whatever their kinds,
// and the game thread's wait for the name ends once the dialog has handed the name to the game.
TEST_F(GameWindowEventsTest, RequestsOfEveryKindAreServedInTheOrderMade) {
  std::vector<SoundId> playedBeforeTheDialog;
  DialogDriver<NameDialog> player([&](NameDialog& dialog) {
    playedBeforeTheDialog = sound.played;
    QTest::keyClicks(dialog.nameEntry(), "zavo");
    dialog.doneButton()->click();
  });
  std::thread gameThread([this] {
    surface().window().playSound(SoundId::Explosion);
    surface().window().askHighScoreName();
    surface().window().playSound(SoundId::Title);
    game.nameDialogClosed.waitFor(std::chrono::seconds(10));
  });
  EXPECT_TRUE(QTest::qWaitFor([this] { return game.nameDialogClosed.isPosted(); }, 10000));
  gameThread.join();
  QCoreApplication::sendPostedEvents();
  // The dialog's own event loop may serve the later sound while it is open, never before the first.
  ASSERT_FALSE(playedBeforeTheDialog.empty());
  EXPECT_EQ(playedBeforeTheDialog.front(), SoundId::Explosion);
  EXPECT_EQ(sound.played, (std::vector<SoundId>{SoundId::Explosion, SoundId::Title}));
  EXPECT_EQ(game.calls, (Calls{"enterHighScoreName ZAVO", "nameDialogDone"}));
}

TEST_F(GameWindowEventsTest, ButtonOneFiresWhereItGoesDownAndClicksTheWorldWhereItComesUp) {
  struct Case {
    const char* name;
    Qt::MouseButton button;
    QPoint down, up;  // from the bottom-left
    Calls calls;
  };
  const Case cases[] = {
      {"a click", Qt::LeftButton, {250, 250}, {250, 250}, {"fireBlast 250,250", "clickOnWorld 250,250"}},
      {"a click near the corner",
       Qt::LeftButton,
       {3, 498},
       {3, 498},
       {"fireBlast 3,498", "clickOnWorld 3,498"}},
      {"a drag", Qt::LeftButton, {100, 100}, {200, 160}, {"fireBlast 100,100"}},
      {"button 2", Qt::RightButton, {250, 250}, {250, 250}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.calls.clear();
    QTest::mousePress(clientWindow(), c.button, {}, qtPoint(c.down.x(), c.down.y()));
    QTest::mouseRelease(clientWindow(), c.button, {}, qtPoint(c.up.x(), c.up.y()));
    EXPECT_EQ(game.calls, c.calls);
  }
}

TEST_F(GameWindowEventsTest, MinimisingAndLosingActivationHoldTheGameAndOnlyAGrantedHoldIsReleased) {
  struct Holder {
    const char* name;
    std::function<void()> take;
    std::function<void()> end;
    std::function<bool()> inForce;
  };
  const Holder holders[] = {
      {"minimise", [this] { mainFrame()->setWindowState(Qt::WindowMinimized); },
       [this] { mainFrame()->setWindowState(Qt::WindowNoState); },
       [this] { return gameWindowEvents()->minimiseHoldInForce(); }},
      {"activation",
       [this] {
         QEvent event(QEvent::WindowDeactivate);
         QCoreApplication::sendEvent(mainFrame(), &event);
       },
       [this] {
         QEvent event(QEvent::WindowActivate);
         QCoreApplication::sendEvent(mainFrame(), &event);
       },
       [this] { return gameWindowEvents()->activationHoldInForce(); }},
  };
  for (const Holder& holder : holders) {
    for (bool granted : {true, false}) {
      SCOPED_TRACE(testing::Message() << holder.name << (granted ? ", granted" : ", not granted"));
      game.calls.clear();
      game.grantsHolds = granted;
      holder.take();
      EXPECT_EQ(holder.inForce(), granted);
      EXPECT_EQ(game.calls, Calls{"holdGame"});
      holder.end();
      EXPECT_FALSE(holder.inForce());
      EXPECT_EQ(game.calls, granted ? (Calls{"holdGame", "releaseGame"}) : Calls{"holdGame"});
    }
  }
  EXPECT_EQ(world().holdCount, 0);
}

// Only the game can draw its world, held or not: the window hands every paint to it.
TEST_F(GameWindowEventsTest, APaintAsksTheGameToRepaintItsWorld) {
  for (bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "not held");
    if (held) mainFrame()->setWindowState(Qt::WindowMinimized);
    QCoreApplication::sendPostedEvents();
    game.repaints = 0;
    surface().window().invalidate();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(game.repaints, 1);
  }
  mainFrame()->setWindowState(Qt::WindowNoState);
}

// Whether a game is in progress is asked while the game is frozen; a freeze not had in time asks
// the player all the same.
TEST_F(GameWindowEventsTest, TheQuitQuestionAsksTheGameUnderAFreezeWhetherAGameIsInProgress) {
  struct Case {
    const char* name;
    bool inProgress;
    bool granted;
    bool asked;
  };
  const Case cases[] = {
      {"between games", false, true, false},
      {"in a game", true, true, true},
      {"not had in time", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnsweringRunner player(run, QMessageBox::Yes);
    game.inProgress = c.inProgress;
    game.grantsFreezes = c.granted;
    game.freezes.clear();
    game.askedWhileFrozen = false;
    EXPECT_TRUE(gameWindowEvents()->confirmQuit());
    EXPECT_EQ(player.seen().size(), c.asked ? 1u : 0u);
    EXPECT_EQ(game.freezes, Calls{"dialog"});
    EXPECT_EQ(game.askedWhileFrozen, c.granted);
    EXPECT_FALSE(game.frozen());
  }
}

// The surface changes its size only while the game is frozen: without the freeze nothing changes.
TEST_F(GameWindowEventsTest, FullScreenComesAndGoesOnlyUnderAResizeFreeze) {
  // The keys are the frame's shortcuts, which work while it is the active window.
  QApplication::setActiveWindow(mainFrame());
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainFrame()));
  for (bool granted : {false, true}) {
    SCOPED_TRACE(granted ? "granted" : "not granted");
    game.grantsFreezes = granted;
    game.freezes.clear();
    QTest::keyClick(clientWindow(), Qt::Key_F11);
    EXPECT_EQ(mainFrame()->showsFullScreenField(), granted);
    EXPECT_EQ(game.freezes, Calls{"resize"});
    EXPECT_FALSE(game.frozen());
  }
  game.freezes.clear();
  QTest::keyClick(clientWindow(), Qt::Key_Escape);
  EXPECT_FALSE(mainFrame()->showsFullScreenField());
  EXPECT_EQ(game.freezes, Calls{"resize"});
  EXPECT_TRUE(game.calls.empty());
}

// At the end every hold goes back through the game, and the window forgets its own.
TEST_F(GameWindowEventsTest, ReleasingAllHoldsGivesEveryHoldBackThroughTheGame) {
  mainFrame()->setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(gameWindowEvents()->minimiseHoldInForce());
  game.calls.clear();
  gameWindowEvents()->releaseAllHolds();
  EXPECT_FALSE(gameWindowEvents()->minimiseHoldInForce());
  EXPECT_EQ(game.calls, Calls{"releaseEveryHold"});
}

}  // namespace
