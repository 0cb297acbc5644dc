// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game window's event handler with the game and the sound replaced by recording fakes: each menu
// command, button 1, the holds and played sounds reach them with the right call and values.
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
#include <thread>
#include <vector>

#include "core/game_commands.h"
#include "core/game_thread.h"
#include "platform/game_window.h"
#include "screens/restart_code.h"
#include "shell/client_widget.h"
#include "shell/game_menu.h"
#include "shell/game_windows.h"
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

// Records every command, in order; answers the two that return something as told.
class FakeGame final : public GameCommands {
 public:
  Calls calls;
  bool grantsHolds = true;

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
};

// Records the sounds handed to it, and for each restart the sound flags it was restarted with and
// whether a dialog was still open then.
class FakeSound final : public SoundOutput {
 public:
  std::vector<SoundId> played;
  struct Restart {
    uint32_t soundFlags;
    bool dialogOpen;
  };
  std::vector<Restart> restarts;

  void play(SoundId id) override { played.push_back(id); }
  void restart() override {
    restarts.push_back({settings.soundFlags, QApplication::activeModalWidget() != nullptr});
  }
};

class GameWindowEventsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    menuItem(menu::windowSize + 5)->trigger();  // 500 pixels
    connectGameWindowEvents(game, sound);
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents();
    connectGameWindowEvents(gameControl(), soundDevice());
    ShellTest::TearDown();
  }

  // Pixels given from the client's bottom-left; Qt counts rows from the top.
  static QPoint qtPoint(int x, int yFromBottom) {
    return QPoint(x, clientWindow()->height() - 1 - yFromBottom);
  }

  FakeGame game;
  FakeSound sound;
};

TEST_F(GameWindowEventsTest, TheMenusGameCommandsReachTheGame) {
  struct Case {
    int item;
    GameState state;
    QMessageBox::StandardButton answer;  // to the quit question, where it is asked
    Calls calls;
  };
  const Case cases[] = {
      {menu::newGame, GameState::Title, QMessageBox::No, {"stopGame", "startGame 0 100"}},
      {menu::newGame, GameState::Playing, QMessageBox::Yes, {"stopGame", "startGame 0 100"}},
      {menu::newGame, GameState::Playing, QMessageBox::No, {}},
      {menu::title, GameState::HighScores, QMessageBox::No, {"abandonGame Title"}},
      {menu::title, GameState::WaveEnded, QMessageBox::Yes, {"abandonGame Title"}},
      {menu::highScores, GameState::Title, QMessageBox::No, {"abandonGame HighScores"}},
      {menu::introduction, GameState::Title, QMessageBox::No, {"abandonGame Intro"}},
      {menu::introduction, GameState::IncomingWave, QMessageBox::No, {}},
      {menu::pause, GameState::Playing, QMessageBox::No, {"togglePause"}},
      {menu::size400 + 2, GameState::Playing, QMessageBox::No, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.item << " in state " << nameOf(c.state)
                                    << (c.answer == QMessageBox::Yes ? ", agreeing" : ", refusing"));
    AnsweringRunner player(c.answer);
    enterState(c.state);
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
  DialogDriver<RestartDialog> player([&code](RestartDialog& dialog) {
    QTest::keyClicks(dialog.codeEntry(), QString::fromLatin1(code));
    dialog.restartButton()->click();
  });
  menuItem(menu::restart)->trigger();
  ASSERT_TRUE(player.ran());
  EXPECT_EQ(game.calls, Calls{"restartGame " + std::to_string((restartCheckValue << 16) | (12u << 8) | 37u)});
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
    DialogDriver<SoundDialog> player([&c](SoundDialog& dialog) {
      dialog.findChild<QRadioButton*>("pcSpeaker")->click();
      dialog.findChild<QAbstractButton*>(c.button)->click();
    });
    menuItem(menu::sound)->trigger();
    ASSERT_TRUE(player.ran());
    ASSERT_EQ(sound.restarts.size(), 1u);
    EXPECT_EQ(sound.restarts[0].soundFlags, c.restartedWith);
    EXPECT_FALSE(sound.restarts[0].dialogOpen);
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
    std::thread([&posted] {
      for (SoundId id : posted) postSound(id);
    }).join();
    EXPECT_TRUE(sound.played.empty());  // not before the window's queue is served
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(sound.played, posted);
  }
  EXPECT_TRUE(game.calls.empty());
}

// Each request is taken only after those the game thread made before it, whatever their kinds,
// and the game thread's wait for the name ends once the dialog is done.
TEST_F(GameWindowEventsTest, RequestsOfEveryKindAreServedInTheOrderMade) {
  std::vector<SoundId> playedBeforeTheDialog;
  DialogDriver<NameDialog> player([&](NameDialog& dialog) {
    playedBeforeTheDialog = sound.played;
    dialog.doneButton()->click();
  });
  world().dialogDoneEvent.reset();
  std::thread gameThread([] {
    gameWindow().playSound(SoundId::Explosion);
    gameWindow().askHighScoreName();
    gameWindow().playSound(SoundId::Title);
    world().dialogDoneEvent.waitFor(std::chrono::seconds(10));
  });
  EXPECT_TRUE(QTest::qWaitFor([] { return world().dialogDoneEvent.isPosted(); }, 10000));
  gameThread.join();
  QCoreApplication::sendPostedEvents();
  // The dialog's own event loop may serve the later sound while it is open, never before the first.
  ASSERT_FALSE(playedBeforeTheDialog.empty());
  EXPECT_EQ(playedBeforeTheDialog.front(), SoundId::Explosion);
  EXPECT_EQ(sound.played, (std::vector<SoundId>{SoundId::Explosion, SoundId::Title}));
  EXPECT_TRUE(game.calls.empty());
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
    void (*take)();
    void (*end)();
    bool* flag;
  };
  const Holder holders[] = {
      {"minimise", [] { mainFrame()->setWindowState(Qt::WindowMinimized); },
       [] { mainFrame()->setWindowState(Qt::WindowNoState); }, &minimiseHold},
      {"activation",
       [] {
         QEvent event(QEvent::WindowDeactivate);
         QCoreApplication::sendEvent(mainFrame(), &event);
       },
       [] {
         QEvent event(QEvent::WindowActivate);
         QCoreApplication::sendEvent(mainFrame(), &event);
       },
       &activationHold},
  };
  for (const Holder& holder : holders) {
    for (bool granted : {true, false}) {
      SCOPED_TRACE(testing::Message() << holder.name << (granted ? ", granted" : ", not granted"));
      game.calls.clear();
      game.grantsHolds = granted;
      holder.take();
      EXPECT_EQ(*holder.flag, granted);
      EXPECT_EQ(game.calls, Calls{"holdGame"});
      holder.end();
      EXPECT_FALSE(*holder.flag);
      EXPECT_EQ(game.calls, granted ? (Calls{"holdGame", "releaseGame"}) : Calls{"holdGame"});
    }
  }
  EXPECT_EQ(world().holdCount, 0);
}

}  // namespace
