// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// SIGTERM, SIGINT and SIGHUP end the program the Quit command's way, without a question; a second
// one ends it at once; a name dialog open at the signal gives the name typed so far. Each case runs in a
// child process: the handlers are the process's own.
#include "shell/quit_on_signal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "core/game_commands.h"
#include "core/game_control.h"
#include "core/game_thread.h"
#include "screens/high_scores.h"
#include "shell/name_dialog.h"
#include "tests/shell/dialog_driver.h"
#include "tests/shell/shell_fixture.h"

namespace {

using QuitOnSignalDeathTest = ShellTest;

// Ends with 0 and says so when the event loop ended by the signal; 5 when it went on.
[[noreturn]] void raiseDuringAGame(World& w, WindowRun& run, int number) {
  AnsweringRunner player(run, QMessageBox::No);
  enterState(w, GameState::Playing);
  quitOnSignals([] {}, [&run] { run.quitEventLoop(); });
  QTimer::singleShot(0, [number] { std::raise(number); });
  QTimer::singleShot(2000, [] { QCoreApplication::exit(5); });
  const int result = QApplication::exec();
  std::fprintf(stderr, "loop ended with %d after %zu questions\n", result, player.seen().size());
  std::exit(result);
}

TEST_F(QuitOnSignalDeathTest, EachSignalEndsTheMessageLoopWithoutAsking) {
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(testing::Message() << "signal " << number);
    EXPECT_EXIT(raiseDuringAGame(world(), run, number), testing::ExitedWithCode(0),
                "loop ended with 0 after 0 questions");
  }
}

TEST_F(QuitOnSignalDeathTest, ASecondSignalDuringTheShutdownEndsTheProgramAtOnce) {
  EXPECT_EXIT(
      {
        quitOnSignals([] {}, [this] { run.quitEventLoop(); });
        std::raise(SIGTERM);  // the quit is on its way, the loop has not even run yet
        std::raise(SIGTERM);
        std::fprintf(stderr, "still running\n");
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
}

// The signal ends the name dialog's loop as well: what the player typed is the name stored.
TEST_F(QuitOnSignalDeathTest, ASignalInTheNameDialogKeepsWhatWasTyped) {
  EXPECT_EXIT(
      {
        quitOnSignals([] {}, [this] { run.quitEventLoop(); });
        setEnteredName(world(), "earlier");
        DialogDriver<NameDialog> player([](NameDialog& dialog) {
          QTest::keyClicks(dialog.nameEntry(), "zavo");
          std::raise(SIGTERM);
        });
        runNameDialog(nullptr, run, commands());
        std::fprintf(stderr, "dialog ran: %d, name: %s\n", player.ran() ? 1 : 0, world().enteredName);
        // The driver and the dialog's notifier die with the process, not in static destructors.
        std::fflush(stderr);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "dialog ran: 1, name: ZAVO\n");
}

}  // namespace
