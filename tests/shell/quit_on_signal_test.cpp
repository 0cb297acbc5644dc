// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// SIGTERM, SIGINT and SIGHUP end the program the Quit command's way, without a question; a second
// one ends it at once. Each case runs in a child process: the handlers are the process's own.
#include "shell/quit_on_signal.h"

#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "core/game_thread.h"
#include "tests/shell/shell_fixture.h"

namespace {

using QuitOnSignalDeathTest = ShellTest;

// Ends with 0 and says so when the event loop ended by the signal; 5 when it went on.
[[noreturn]] void raiseDuringAGame(int number) {
  AnsweringRunner player(QMessageBox::No);
  enterState(GameState::Playing);
  quitOnSignals();
  QTimer::singleShot(0, [number] { std::raise(number); });
  QTimer::singleShot(2000, [] { QCoreApplication::exit(5); });
  const int result = QApplication::exec();
  std::fprintf(stderr, "loop ended with %d after %zu questions\n", result, player.seen().size());
  std::exit(result);
}

TEST_F(QuitOnSignalDeathTest, EachSignalEndsTheMessageLoopWithoutAsking) {
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(testing::Message() << "signal " << number);
    EXPECT_EXIT(raiseDuringAGame(number), testing::ExitedWithCode(0), "loop ended with 0 after 0 questions");
  }
}

TEST_F(QuitOnSignalDeathTest, ASecondSignalDuringTheShutdownEndsTheProgramAtOnce) {
  EXPECT_EXIT(
      {
        quitOnSignals();
        std::raise(SIGTERM);  // the quit is on its way, the loop has not even run yet
        std::raise(SIGTERM);
        std::fprintf(stderr, "still running\n");
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
