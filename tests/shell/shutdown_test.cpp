// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The whole run in a child process: a game thread stuck inside a tick is left behind and the
// program still ends, with its message; a pause at quitting does not count as stuck.
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/game_thread.h"
#include "shell/game_window_events.h"
#include "shell/message_boxes.h"
#include "shell/program.h"
#include "tests/shell/shell_fixture.h"

namespace {

// The player dismisses each box at once; its text goes to the standard error for the parent.
void answerBoxesOnStandardError(WindowRun& run) {
  run.setMessageBoxRunner([](QMessageBox& box) {
    std::fprintf(stderr, "box \"%s\": %s\n", qPrintable(box.windowTitle()), qPrintable(box.text()));
    return QMessageBox::Ok;
  });
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): waited for by a state function.
EventSem neverPosted;

void blockForever(World&) { neverPosted.wait(); }

// Ends with 7 when the shutdown came back, so a forced end (which ends with 0) tells apart.
// `prepare` readies the program's game before the run, `beforeQuit` acts on it just before the quit.
using GameStep = std::function<void(Game&)>;
[[noreturn]] void runThenQuit(const GameStep& prepare, int quitAfterMs, const GameStep& beforeQuit) {
  Program program;
  answerBoxesOnStandardError(program.windowRun());
  if (prepare) prepare(program.game());
  QTimer::singleShot(quitAfterMs, [beforeQuit, &program] {
    if (beforeQuit) beforeQuit(program.game());
    program.windowRun().quitEventLoop();
  });
  const auto start = std::chrono::steady_clock::now();
  program.runGame();
  std::fprintf(stderr, "shutdown came back after %lld ms\n",
               static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - start)
                                          .count()));
  std::exit(7);
}

TEST(ShutdownDeathTest, AGameThreadStuckInATickIsLeftBehindAndTheProgramEnds) {
  EXPECT_EXIT(
      {
        static StateTable states = stateFunctions;
        states[static_cast<int>(GameState::Title)] = blockForever;
        runThenQuit([](Game& game) { game.world().states = &states; }, 300, nullptr);
      },
      testing::ExitedWithCode(0), "box \"ERROR\": Game not responding! Forcing termination.");
}

TEST(ShutdownDeathTest, QuittingDuringAPauseEndsTheGameThreadInOrder) {
  EXPECT_EXIT(runThenQuit(nullptr, 300, [](Game& game) { holdGame(game.world()); }),
              testing::ExitedWithCode(7), "shutdown came back");
}

}  // namespace
