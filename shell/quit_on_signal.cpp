// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The signals that end the program, carried to the user-interface thread through a pipe.
#include "shell/quit_on_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): a signal handler reaches only
// what is the process's own: the one pipe to the user-interface thread and whether a signal came.
int pipeEnds[2] = {-1, -1};
std::atomic<bool> signalled{false};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
static_assert(std::atomic<bool>::is_always_lock_free, "the handler may only touch lock-free atomics");

// Runs on whichever thread the signal hits: only what is safe in a signal handler.
extern "C" void onQuitSignal(int number) {
  if (signalled.exchange(true)) {
    // The shutdown is already on its way and the user insists: end now, as the signal would.
    std::signal(number, SIG_DFL);
    std::raise(number);
    return;
  }
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t written = write(pipeEnds[1], &byte, 1);
  errno = savedErrno;
}

extern "C" void onRepaintSignal(int) {
  const int savedErrno = errno;
  const char byte = 2;
  [[maybe_unused]] ssize_t written = write(pipeEnds[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

void quitOnSignals(std::function<void()> repaint, std::function<void()> quit) {
  if (pipeEnds[0] >= 0) return;
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [repaint = std::move(repaint), quit = std::move(quit)] {
                     char byte;
                     bool quitAsked = false;
                     bool repaintAsked = false;
                     while (read(pipeEnds[0], &byte, 1) > 0) (byte == 2 ? repaintAsked : quitAsked) = true;
                     if (repaintAsked) repaint();
                     if (quitAsked) quit();
                   });
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
  action.sa_handler = onRepaintSignal;
  sigaction(SIGUSR1, &action, nullptr);
}
