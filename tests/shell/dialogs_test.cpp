// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The restart dialog and the high-score name dialog, and what the game window does with them.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <thread>

#include "core/game_commands.h"
#include "core/game_control.h"
#include "core/game_thread.h"
#include "platform/game_window.h"
#include "screens/high_scores.h"
#include "screens/restart_code.h"
#include "shell/game_menu.h"
#include "shell/game_window_events.h"
#include "shell/name_dialog.h"
#include "shell/restart_dialog.h"
#include "tests/shell/dialog_driver.h"
#include "tests/shell/shell_fixture.h"
#include "world/kept_objects.h"
#include "world/shield.h"
#include "world/status_display.h"

namespace {

// The tests build each dialog directly to check its lines, buttons and filtering, or run it as the
// game window does and then read the outcome from the world. A dialog that runs modally blocks its
// caller, so a DialogDriver has to exist before the call that opens it; its action then types and
// clicks from inside the dialog's own loop. Message boxes are answered and recorded by an
// AnsweringRunner in the same way. Restart codes come from the game's own encoder, so no code is
// written out here.
QStringList labelsOf(const QDialog& dialog) {
  QStringList lines;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) lines << label->text();
  return lines;
}

// A code is six characters; the seventh place in the buffer is for the terminating zero, where the
// conversion to QString stops.
QString codeOf(uint32_t wave, uint32_t shield) {
  char code[7];
  encodeRestartCode(wave, shield, code);
  return QString::fromLatin1(code);
}

class RestartDialogTest : public ShellTest {
 protected:
  // Some of these tests leave a game running, so it is stopped while the base fixture is still set
  // up.
  void TearDown() override {
    stopGame(world());
    ShellTest::TearDown();
  }
};

TEST_F(RestartDialogTest, ShowsItsLinesAndHoldsTheGameWhileItIsOpen) {
  {
    // The dialog is never shown: building it is enough to hold the game, and leaving this inner
    // scope destroys it and gives the hold back.
    RestartDialog dialog(commands(), run);
    EXPECT_EQ(dialog.windowTitle(), "Tibbon Restart Game");
    EXPECT_EQ(labelsOf(dialog),
              (QStringList{"Enter 'restart code' to start from a", "certain point in the game.  The wave",
                           "number and your shields will be set to", "the values they had when the code was",
                           "given, but your score will start at zero."}));
    EXPECT_EQ(dialog.codeEntry()->maxLength(), 7);
    EXPECT_EQ(dialog.restartButton()->text(), "Restart");
    EXPECT_TRUE(dialog.restartButton()->isDefault());
    EXPECT_EQ(dialog.cancelButton()->text(), "Cancel");
    EXPECT_FALSE(gameCouldTick(world()));
  }
  EXPECT_TRUE(gameCouldTick(world()));
}

TEST_F(RestartDialogTest, OpensAllTheSameWhenTheGameCannotBeHad) {
  // This has to come before the dialog, whose constructor then finds the game already taken.
  ForeignHold gameThreadInATick(world());
  RestartDialog dialog(commands(), run);
  dialog.show();
  EXPECT_TRUE(dialog.isVisible());
  // The dialog is still open here, so a hold it had kept would show as a game that cannot tick.
  gameThreadInATick.release();
  EXPECT_TRUE(gameCouldTick(world()));  // it took no hold it could give back
}

TEST_F(RestartDialogTest, RefusesAnEmptyEntryAndABadCodeAndStaysOpenWithTheTextAsTyped) {
  AnsweringRunner player(run, QMessageBox::Ok);
  RestartDialog dialog(commands(), run);
  dialog.show();
  QTest::keyClick(dialog.codeEntry(), Qt::Key_Return);
  QString typed = codeOf(9, 9).toLower();
  // The third character is replaced by one that surely differs: an a becomes b, anything else
  // becomes a. The length stays six, and lower case is accepted elsewhere, so only the changed
  // character can cause the refusal.
  typed[2] = typed[2] == 'a' ? 'b' : 'a';
  QTest::keyClicks(dialog.codeEntry(), typed);
  QTest::mouseClick(dialog.restartButton(), Qt::LeftButton);
  // The refused text is still in the entry, so this X makes it seven characters long, the most the
  // entry takes.
  QTest::keyClicks(dialog.codeEntry(), "X");
  QTest::keyClick(dialog.codeEntry(), Qt::Key_Return);

  const std::vector<SeenBox> seen = player.seen();
  // One box for each attempt: the empty entry, the altered code and the seven characters. The
  // indexing below relies on this count.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].title, "ERROR");
  EXPECT_EQ(seen[0].text, "Enter restart code and press ENTER.");
  EXPECT_EQ(seen[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen[0].buttons, QMessageBox::Ok);
  EXPECT_EQ(seen[1].text, "Invalid restart code.");
  EXPECT_EQ(seen[2].text, "Invalid restart code.");  // seven characters
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.codeEntry()->text(), typed + "X");
  EXPECT_EQ(dialog.codeValue(), 0u);
}

TEST_F(RestartDialogTest, TheEntryTakesSevenCharactersAtMost) {
  RestartDialog dialog(commands(), run);
  QTest::keyClicks(dialog.codeEntry(), "ABCDEFGHIJ");
  EXPECT_EQ(dialog.codeEntry()->text(), "ABCDEFG");
}

TEST_F(RestartDialogTest, CancelAndEscapeGiveNothingAndLetTheGameGoOn) {
  for (bool byEscape : {false, true}) {
    // Each round needs a new driver, because a driver stops its timer after the first dialog it
    // meets.
    DialogDriver<RestartDialog> player([byEscape](RestartDialog& dialog) {
      // A valid code is typed first, so a result of 0 shows that leaving the dialog discards the
      // entry, not that nothing was there to return.
      QTest::keyClicks(dialog.codeEntry(), codeOf(3, 3));
      if (byEscape)
        QTest::keyClick(dialog.codeEntry(), Qt::Key_Escape);
      else
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(runRestartDialog(nullptr, run, commands()), 0u);
    EXPECT_TRUE(player.ran());
    EXPECT_TRUE(gameCouldTick(world()));
  }
}

TEST_F(RestartDialogTest, TheRestartCommandResumesAtTheNextWaveWithTheCodesShieldAndNoScore) {
  startGame(world(), 0, 100);
  // A score other than zero, so that the reset by the restart can be seen.
  world().score = 777;
  DialogDriver<RestartDialog> player([](RestartDialog& dialog) {
    QTest::keyClicks(dialog.codeEntry(), codeOf(4, 61).toLower());
    QTest::keyClick(dialog.codeEntry(), Qt::Key_Return);
  });
  // The trigger returns only after the dialog has closed, so the world can be read straight away.
  menuItem(MenuItem::Restart)->trigger();
  ASSERT_TRUE(player.ran());
  // The check value fills the upper 16 bits, the wave the next byte and the shield the lowest one:
  // wave 4 and shield 61 give 4 * 256 + 61 = 1085 in the lower half.
  EXPECT_EQ(world().restartResult, (restartCheckValue << 16) | (4u << 8) | 61u);
  EXPECT_EQ(world().gameState, GameState::IncomingWave);
  EXPECT_EQ(world().waveNumber, 4);  // the incoming-wave screen makes it 5
  EXPECT_EQ(world().score, 0u);
  ASSERT_NE(world().kept.shieldObject, nullptr);
  EXPECT_EQ(world().kept.shieldObject->strength, 61);
  EXPECT_TRUE(gameCouldTick(world()));
}

TEST_F(RestartDialogTest, CancellingTheRestartCommandLeavesTheGameAsItWas) {
  startGame(world(), 6, 42);
  world().stateTick = 17;
  // The pointer is kept to show that the very same shield object survives, not a new one of equal
  // strength.
  GameObject* shield = world().kept.shieldObject;
  DialogDriver<RestartDialog> player([](RestartDialog& dialog) { dialog.cancelButton()->click(); });
  menuItem(MenuItem::Restart)->trigger();
  ASSERT_TRUE(player.ran());
  EXPECT_EQ(world().restartResult, 0u);
  EXPECT_EQ(world().kept.shieldObject, shield);
  EXPECT_EQ(world().waveNumber, 6);
  EXPECT_EQ(world().stateTick, 17);
}

class NameDialogTest : public ShellTest {};

TEST_F(NameDialogTest, ShowsItsLinesAndOnlyADoneButton) {
  NameDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Tibbon High Score");
  EXPECT_EQ(labelsOf(dialog),
            (QStringList{"Congratulations!  Your score is one", "of the top 10 scores on record.",
                         "Type in your name below (up to 15", "characters) and press Enter."}));
  EXPECT_EQ(dialog.nameEntry()->maxLength(), 15);
  // With no second button, and with Escape and closing refused, Done is the way out for the
  // player.
  EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1);
  EXPECT_EQ(dialog.doneButton()->text(), "Done");
  EXPECT_TRUE(dialog.doneButton()->isDefault());
}

TEST_F(NameDialogTest, LowerCaseShowsAsCapitalsAndWhatTheFontCannotDrawIsDropped) {
  NameDialog dialog;
  dialog.show();
  // The space is kept and the exclamation mark dropped, which leaves "TOM " for the characters
  // that follow.
  QTest::keyClicks(dialog.nameEntry(), "tom! ");
  // The first two lie within Latin-1 and the third outside it, so the filter is tried on both
  // sides of that limit.
  for (const char* beyondAscii : {"\u00E9", "\u00FF", "\u20AC"}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(beyondAscii));
    QApplication::sendEvent(dialog.nameEntry(), &press);
  }
  QTest::keyClicks(dialog.nameEntry(), "(2)_~ok");
  EXPECT_EQ(dialog.nameEntry()->text(), "TOM (2)OK");
  // The filter must not swallow editing keys: Backspace takes the K away.
  QTest::keyClick(dialog.nameEntry(), Qt::Key_Backspace);
  EXPECT_EQ(dialog.nameEntry()->text(), "TOM (2)O");
}

// Text that reaches the entry other than by typing passes the same filter: a paste, or text
// dropped or set on it. Done then stores it as the game would show it.
TEST_F(NameDialogTest, PastedTextPassesTheSameFilterAsTypedText) {
  DialogDriver<NameDialog> player([](NameDialog& dialog) {
    QTest::keyClicks(dialog.nameEntry(), "a");
    // Of this text BCDE remains, which after the typed A gives ABCDE.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("b!c#d\u00E9e"));
    QTest::keyClick(dialog.nameEntry(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.nameEntry()->text(), "ABCDE");
    // The cursor must end behind the pasted text, or the next paste would land in the middle of
    // it.
    EXPECT_EQ(dialog.nameEntry()->cursorPosition(), 5);
    dialog.nameEntry()->paste();
    dialog.nameEntry()->insert("f!#g");
    EXPECT_EQ(dialog.nameEntry()->text(), "ABCDEBCDEFG");
    dialog.doneButton()->click();
  });
  runNameDialog(nullptr, run, commands());
  ASSERT_TRUE(player.ran());
  EXPECT_STREQ(world().enteredName, "ABCDEBCDEFG");
}

TEST_F(NameDialogTest, EscapeAndClosingTheWindowDoNotEndIt) {
  NameDialog dialog;
  dialog.show();
  QTest::keyClick(dialog.nameEntry(), Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  // QWidget::close returns false when the widget refuses the close event.
  EXPECT_FALSE(dialog.close());
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NameDialogTest, StandsInTheMiddleOfTheScreen) {
  NameDialog dialog;
  dialog.show();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = dialog.frameGeometry();
  EXPECT_EQ(frame.x(), screen.x() + (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.y(), screen.y() + (screen.height() - frame.height()) / 2);
}

TEST_F(NameDialogTest, DoneStoresUpTo15CapitalsForTheGameThread) {
  DialogDriver<NameDialog> player([](NameDialog& dialog) {
    // Twenty letters are typed; the entry stops at the fifteenth, O.
    QTest::keyClicks(dialog.nameEntry(), "abcdefghijklmnopqrst");
    QTest::keyClick(dialog.nameEntry(), Qt::Key_Return);
  });
  runNameDialog(nullptr, run, commands());
  EXPECT_TRUE(player.ran());
  EXPECT_STREQ(world().enteredName, "ABCDEFGHIJKLMNO");
}

TEST_F(NameDialogTest, TheNameRequestRunsTheDialogAndThenLetsTheGameThreadGoOn) {
  DialogDriver<NameDialog> player([](NameDialog& dialog) {
    QTest::keyClicks(dialog.nameEntry(), "zavo");
    dialog.doneButton()->click();
  });
  // Cleared before the thread starts, so that an earlier post cannot end either wait at once.
  world().dialogDoneEvent.reset();
  std::thread gameThread([this] {
    surface().window().askHighScoreName();
    world().dialogDoneEvent.waitFor(std::chrono::seconds(10));
  });
  // Waiting this way serves Qt's events, which lets the dialog open on this thread. Joining first
  // would block the window's thread while the other one waits for the dialog.
  EXPECT_TRUE(QTest::qWaitFor([this] { return world().dialogDoneEvent.isPosted(); }, 10000));
  gameThread.join();
  EXPECT_TRUE(player.ran());
  EXPECT_STREQ(world().enteredName, "ZAVO");
}

// The game thread asked for a name just as the program ended: the request is answered without a
// dialog and with an empty name, so that the score is stored and the thread can end.
TEST_F(NameDialogTest, ARequestLeftAtTheEndIsAnsweredWithAnEmptyName) {
  // An earlier name is stored so that the empty one can be seen to replace it.
  setEnteredName(world(), "earlier");
  world().dialogDoneEvent.reset();
  // No events are served before the next call, so the request is still pending when it is
  // answered.
  surface().window().askHighScoreName();
  run.answerNameRequestsUnasked();
  EXPECT_TRUE(world().dialogDoneEvent.isPosted());
  EXPECT_STREQ(world().enteredName, "");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
