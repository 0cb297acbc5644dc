// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Start-up and shutdown in their fixed orders.
#include "shell/program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSizeF>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "core/game.h"
#include "core/game_commands.h"
#include "core/game_thread.h"
#include "help/help_window.h"
#include "launch/command_line.h"
#include "launch/desktop_connection.h"
#include "launch/pixel_ratio.h"
#include "platform/error_report.h"
#include "platform/game_window.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "screens/high_score_entry.h"
#include "shell/client_widget.h"
#include "shell/feature_hooks.h"
#include "shell/full_screen.h"
#include "shell/game_menu.h"
#include "shell/game_window_events.h"
#include "shell/game_window_setup.h"
#include "shell/main_frame.h"
#include "shell/message_boxes.h"
#include "shell/name_dialog.h"
#include "shell/profile.h"
#include "shell/quit_on_signal.h"
#include "shell/replay_store.h"
#include "shell/replay_watch.h"
#include "shell/timedemo.h"
#include "shell/window_sizing.h"
#include "sound/settings.h"
#include "sound/sound_device.h"
#include "world/game_object.h"

void StartUpWindow::showError(const std::string& text) { run_.showErrorBox(text, nullptr); }

namespace {

// Any value that differs from run to run serves: the windows' handles and a fresh random word.
uint32_t seedFromHandles(const MainFrame& frame, const Surface& surface) {
  auto frameHandle = static_cast<uint64_t>(frame.winId());
  auto clientHandle = reinterpret_cast<uintptr_t>(frame.client());
  auto surfaceHandle = reinterpret_cast<uintptr_t>(&surface);
  uint64_t mixed = frameHandle ^ clientHandle ^ surfaceHandle ^ std::random_device{}();
  return static_cast<uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace

Program::Program()
    : profile_(game_.world(), run_.settings(), run_.fullScreenChosen(),
               [this] { return run_.programEnding(); }),
      sound_(run_.settings()) {}

// What the run made of Qt is gone with the shutdown; the exit handler, which outlives this
// object, finds no program any more.
Program::~Program() {
  if (exitHook_) *exitHook_ = nullptr;
}

void Program::watchAtStart(const QString& file, bool timed) {
  replayAtStart_ = file;
  timedemo_ = timed;
}

// The sound output opens once the window has shown its first frame, and on a thread of its own,
// so that finding the audio device and converting the sounds keep the window waiting for
// nothing; a window that is not painted by then (hidden at start) gets its sound after 250 ms,
// still well before the title screen's first sound half a second into the game.
void Program::startSoundAfterFirstFrame() {
  auto start = [this] {
    if (soundStarted_) return;
    soundStarted_ = true;
    sound_.start();
  };
  windows_.frame()->client()->callAfterFirstPaint(start);
  QTimer::singleShot(250, qApp, start);
}

// Qt's X11 plugin ends the process with exit(1) when the display connection breaks. exit() would
// go on to destroy the game thread's and the timer's std::thread objects while they run (and so
// abort), and the settings changed in the run would be lost. Here the settings are saved, the
// game thread is asked to end as at quitting, and the process ends with the status it was given
// without running the remaining destructors (the windows they would release are gone with the
// display). An open name dialog hands over what was typed, so that the game thread stores the
// score; a game thread stuck in a tick is left behind.
void Program::endWithTheEventLoopBroken(int status, void* hook) {
  Program* program = *static_cast<Program**>(hook);
  if (!program || !program->inEventLoop_) return;
  Program& run = *program;
  run.inEventLoop_ = false;
  run.saveSettings();
  Game& game = run.game_;
  game.loop().running = false;
  run.run_.answerNameRequestsUnasked();
  run.windows_.releaseAllHolds(game.commands());
  handOverOpenNameDialog(run.run_, game.commands());
  game.world().tickEvent.post();
  for (int i = 0; i < 10 && game.loop().threadId != 0; ++i) {
    run.run_.answerNameRequestsUnasked();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (game.loop().threadId == 0) enterHighScoreOfLeftGame(game.world());
  if (run.timerStarted_) stopTickTimer(game.loop());
  endGameThread(game.loop());
  std::fflush(nullptr);
  std::_Exit(status);
}

// The order is fixed: the profile before the window (its size comes from there), the window and
// its surface before the shapes are built into it, and the thread only when all it uses exists.
bool Program::startUp(ProfilePlace profilePlace) {
  game_.surface().showIn(&startUpWindow_);
  soundStarted_ = false;
  Settings& settings = run_.settings();
  settings = Settings{};
  const std::string directory = profileDirectory(profilePlace);
  if (!checkRestartCodeTables(game_.surface().window())) return false;
  profile_.formPath(directory);
  profile_.read();
  profile_.useForHighScores();
  replays_.emplace(directory);
  keepGamesIn(game_.world(), &*replays_);
  windows_.loadGamePointer();
  windows_.create(game_, sound_, run_, [this] { saveSettings(); });
  // The surface needs no set-up: it is RGB, records segments without drawing, and always draws
  // exclusive-or. Sizing the window shows it.
  MainFrame& frame = *windows_.frame();
  if (settings.windowSize == 0)
    chooseDefaultWindowSize(frame, game_.commands(), run_);
  else
    applyWindowSize(frame, game_.commands(), run_, settings.windowSize);
  game_.surface().fillBlack();
  game_.surface().present();
  startSoundAfterFirstFrame();
  updateWindowSizeMenu(frame, settings.windowSize);
  World& world = game_.world();
  world.randomSeed = seedFromHandles(frame, game_.surface());
  buildShapeLibrary(game_.surface(), randomOf(world));
  world.dialogDoneEvent.reset();
  world.tickEvent.reset();
  if (!startGameThread(game_.loop(), world)) {
    reportError(game_.surface().window(), "Error creating thread.");
    return false;
  }
  if (!startTickTimer(game_.loop(), world)) {
    reportFailure(game_.surface().window(), "Starting the timer", 1);
    return false;
  }
  timerStarted_ = true;
  return true;
}

void Program::saveSettings() {
  // Full screen does not move the window: its place is the one it comes back to.
  // Without the window (gone with the display) the frame stands nowhere that could be read.
  const QPoint position = windows_.frame() ? windowedFramePosition(*windows_.frame()) : QPoint();
  profile_.save(position.x(), position.y());
}

// What the quit gives the sound output to close, at most, before the game ends without it.
constexpr std::chrono::seconds soundCloseLimit{1};

// Ask the game thread to end and give it a second; clear the world; only then, with the timer
// stopped, leave behind a thread that did not end; the same for the sound thread.
void Program::shutDown() {
  game_.loop().running = false;
  run_.answerNameRequestsUnasked();
  // A pause or another hold keeps the game thread waiting for the mutex: it could never end by
  // itself and would be left behind like a stuck one.
  windows_.releaseAllHolds(game_.commands());
  // A game thread that asked for a name in the last moment waits for an answer the ended loop
  // would never give.
  for (int i = 0; i < 10 && game_.loop().threadId != 0; ++i) {
    run_.answerNameRequestsUnasked();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  stopGameKeepingScore(game_.world());
  if (timerStarted_) stopTickTimer(game_.loop());
  timerStarted_ = false;
  GameLock lastWait(game_.world().gameMutex, GameLock::holdLimit);
  const bool leftBehind = game_.loop().threadId != 0;
  endGameThread(game_.loop());
  // A sound server that does not answer holds the sound thread inside its library for good.
  const bool soundClosed = sound_.close(soundCloseLimit);
  if (leftBehind || !soundClosed) {
    // The game thread may still be inside a tick, using the world, the surface and the window,
    // and the sound thread inside the sound library: nothing is released; the process ends
    // around them.
    std::fflush(nullptr);
    std::_Exit(0);
  }
  // No game ends any more: the kept games' store may go with the program.
  keepGamesIn(game_.world(), nullptr);
  deleteShapeLibrary(game_.surface());
  windows_.help().close();
  replayWatch_ = nullptr;
  windows_.destroy();
  // Also when the start-up stopped before the window: the start-up's window goes with this object.
  game_.surface().showIn(nullptr);
}

int Program::runGame(ProfilePlace profilePlace) {
  // Message boxes come and go: only the Quit command and closing the frame end the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  if (startUp(profilePlace)) {
    // Registered after every static object of the program has been made, so it runs before
    // their destructors. The hook it is handed outlives this object, which clears it.
    if (!exitHandlerSet_) {
      // Kept by the C library to the process's end, so never freed.
      if (!exitHook_) exitHook_ = new Program*(this);
      exitHandlerSet_ = on_exit(endWithTheEventLoopBroken, exitHook_) == 0;
    }
    if (timedemo_) {
      replayWatch_ = installReplayWatch(game_, *windows_.frame(), run_, &*replays_, {});
      const int status = playTimedemo(game_, *windows_.frame(), replayAtStart_);
      shutDown();
      return status;
    }
    replayWatch_ = installReplayWatch(game_, *windows_.frame(), run_, &*replays_, replayAtStart_);
    inEventLoop_ = true;
    QApplication::exec();
    inEventLoop_ = false;
    saveSettings();
  }
  shutDown();
  return 0;
}

namespace {

// A window that the screen cannot show or memory cannot hold is no game: said before any window.
bool pixelRatioServes() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double ratio = screen ? screen->devicePixelRatio() : 1;
  const QSizeF device = screen ? QSizeF(screen->geometry().size()) * ratio : QSizeF(0, 0);
  const char* why = unusablePixelRatio(ratio, device.width(), device.height(), 100 * smallestWindowSize,
                                       100 * largestWindowSize);
  if (!why) return true;
  std::fprintf(stderr, "tibbon: the screen's device pixel ratio %g gives no usable window: %s\n", ratio, why);
  return false;
}

constexpr ProgramOption gameOptions[] = {
    {"timedemo",
     "Play the replay FILE as fast as the window takes its frames, then print the frames per second and "
     "the frame-time percentiles and exit."},
    {"xdg-profile",
     "Keep the settings and high scores (TIBBON.INI) in $XDG_DATA_HOME/tibbon/ (by default "
     "~/.local/share/tibbon/) instead of the directory the game is started from; always so inside a "
     "Flatpak."},
};

}  // namespace

int Program::run(int argc, char** argv) {
  const std::string keys = menuKeysHelp().toStdString();
  const ProgramInfo program{"tibbon",
                            "Tibbon: defend the planet ZAVO against fifty waves of robot ships.",
                            gameOptions,
                            "FILE",
                            "A replay file to watch (.tibbonreplay).",
                            keys.c_str()};
  QCoreApplication::setApplicationName(QStringLiteral("tibbon"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(releaseVersion()));
  const CommandLine line = readWholeCommandLine(argc, argv, program);
  const std::set<std::string>& options = line.options;
  watchAtStart(QString::fromLocal8Bit(line.file.c_str()), options.contains("timedemo"));
  if (timedemo_ && line.file.empty()) {
    std::fputs("tibbon: --timedemo needs a replay FILE. Try 'tibbon --help'.\n", stderr);
    return 2;
  }
  // Inside a Flatpak the directory a game starts from is the sandbox's, while the data directory
  // is the application's own and kept: there the profile always lives in the user's data.
  const char* flatpak = std::getenv("FLATPAK_ID");
  const ProfilePlace profilePlace = options.contains("xdg-profile") || (flatpak && *flatpak)
                                        ? ProfilePlace::UserData
                                        : ProfilePlace::StartUpDirectory;
  auto application = connectToDesktop(program.name);
  // The desktop entry, the icon and the software centre's record all go by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.tibbon.Tibbon"));
  if (!pixelRatioServes()) return 1;
  quitOnSignals(
      [this] {
        // The whole window again from what the game last presented, the world untouched: what a
        // full repaint shows is what every incremental one must have left on the screen.
        if (windows_.frame()) windows_.frame()->client()->update();
      },
      [this] { run_.quitEventLoop(); });
  return runGame(profilePlace);
}
