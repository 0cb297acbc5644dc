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
#include "shell/game_windows.h"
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

namespace {

// Until the game window exists an error box is all that a report can show.
class StartUpWindow final : public NullGameWindow {
 public:
  void showError(const std::string& text) override { showErrorBox(text); }
};

// What a run of the program has started, for the shutdown (or an exit from inside the message
// loop) to end. The process runs the program once; tests run it again in the same process.
struct ProgramRun {
  StartUpWindow startUpWindow;
  bool timerStarted = false;
  // Set while the event loop runs: an exit() then comes from inside the loop, as when Qt ends
  // the process on a broken display connection.
  bool inEventLoop = false;
  bool exitHandlerSet = false;
  bool soundStarted = false;
  // The game the run plays, owned by runGameProgram for as long as it runs.
  Game* game = nullptr;
};

ProgramRun& programRun() {
  static ProgramRun run;
  return run;
}

// The sound output opens once the window has shown its first frame, and on a thread of its own,
// so that finding the audio device and converting the sounds keep the window waiting for
// nothing; a window that is not painted by then (hidden at start) gets its sound after 250 ms,
// still well before the title screen's first sound half a second into the game.
void startSoundAfterFirstFrame() {
  auto start = [] {
    ProgramRun& run = programRun();
    if (run.soundStarted) return;
    run.soundStarted = true;
    startSoundDevice();
  };
  clientWindow()->callAfterFirstPaint(start);
  QTimer::singleShot(250, qApp, start);
}

// Any value that differs from run to run serves: the windows' handles and a fresh random word.
uint32_t seedFromHandles(const Surface& surface) {
  auto frameHandle = static_cast<uint64_t>(mainFrame()->winId());
  auto clientHandle = reinterpret_cast<uintptr_t>(clientWindow());
  auto surfaceHandle = reinterpret_cast<uintptr_t>(&surface);
  uint64_t mixed = frameHandle ^ clientHandle ^ surfaceHandle ^ std::random_device{}();
  return static_cast<uint32_t>(mixed ^ (mixed >> 32));
}

// Qt's X11 plugin ends the process with exit(1) when the display connection breaks. exit() would
// go on to destroy the game thread's and the timer's std::thread objects while they run (and so
// abort), and the settings changed in the run would be lost. Here the settings are saved, the
// game thread is asked to end as at quitting, and the process ends with the status it was given
// without running the remaining destructors (the windows they would release are gone with the
// display). An open name dialog hands over what was typed, so that the game thread stores the
// score; a game thread stuck in a tick is left behind.
void endWithTheEventLoopBroken(int status, void* started) {
  ProgramRun& run = *static_cast<ProgramRun*>(started);
  if (!run.inEventLoop || !run.game) return;
  run.inEventLoop = false;
  Game& game = *run.game;
  saveSettingsAtExit(game.world());
  game.loop().running = false;
  answerNameRequestsUnasked();
  releaseAllHolds(game.commands());
  handOverOpenNameDialog(game.commands());
  game.world().tickEvent.post();
  for (int i = 0; i < 10 && game.loop().threadId != 0; ++i) {
    answerNameRequestsUnasked();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (game.loop().threadId == 0) enterHighScoreOfLeftGame(game.world());
  if (run.timerStarted) stopTickTimer(game.loop());
  endGameThread(game.loop());
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace

// The order is fixed: the profile before the window (its size comes from there), the window and
// its surface before the shapes are built into it, and the thread only when all it uses exists.
bool startUp(Game& game, ProfilePlace profilePlace) {
  ProgramRun& run = programRun();
  setGameWindow(&run.startUpWindow);
  run.soundStarted = false;
  settings = Settings{};
  const std::string directory = profileDirectory(profilePlace);
  if (!checkRestartCodeTables()) return false;
  formProfilePath(directory);
  readProfile();
  useProfileForHighScores();
  keepGamesBesideProfile(game.world(), directory);
  loadGamePointer();
  createGameWindows(game);
  // The surface needs no set-up: it is RGB, records segments without drawing, and always draws
  // exclusive-or. Sizing the window shows it.
  if (settings.windowSize == 0)
    chooseDefaultWindowSize(game.commands());
  else
    applyWindowSize(game.commands(), settings.windowSize);
  game.surface().fillBlack();
  game.surface().present();
  startSoundAfterFirstFrame();
  updateWindowSizeMenu();
  World& world = game.world();
  world.randomSeed = seedFromHandles(game.surface());
  buildShapeLibrary(game.surface(), randomOf(world));
  world.dialogDoneEvent.reset();
  world.tickEvent.reset();
  if (!startGameThread(game.loop(), world)) {
    reportError("Error creating thread.");
    return false;
  }
  if (!startTickTimer(game.loop(), world)) {
    reportFailure("Starting the timer", 1);
    return false;
  }
  run.timerStarted = true;
  return true;
}

void saveSettingsAtExit(World& world) { saveChangedSettings(world); }

// What the quit gives the sound output to close, at most, before the game ends without it.
constexpr std::chrono::seconds soundCloseLimit{1};

// Ask the game thread to end and give it a second; clear the world; only then, with the timer
// stopped, leave behind a thread that did not end; the same for the sound thread.
void shutDown(Game& game) {
  ProgramRun& run = programRun();
  game.loop().running = false;
  answerNameRequestsUnasked();
  // A pause or another hold keeps the game thread waiting for the mutex: it could never end by
  // itself and would be left behind like a stuck one.
  releaseAllHolds(game.commands());
  // A game thread that asked for a name in the last moment waits for an answer the ended loop
  // would never give.
  for (int i = 0; i < 10 && game.loop().threadId != 0; ++i) {
    answerNameRequestsUnasked();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  stopGameKeepingScore(game.world());
  if (run.timerStarted) stopTickTimer(game.loop());
  run.timerStarted = false;
  GameLock lastWait(game.world().gameMutex, GameLock::holdLimit);
  const bool leftBehind = game.loop().threadId != 0;
  endGameThread(game.loop());
  // A sound server that does not answer holds the sound thread inside its library for good.
  const bool soundClosed = closeSoundDevice(soundCloseLimit);
  if (leftBehind || !soundClosed) {
    // The game thread may still be inside a tick, using the world, the surface and the window,
    // and the sound thread inside the sound library: nothing is released; the process ends
    // around them.
    std::fflush(nullptr);
    std::_Exit(0);
  }
  if (shapesBuilt) deleteShapeLibrary(game.surface());
  closeHelpWindow();
  destroyGameWindows();
}

namespace {

// The run itself, from the start-up to the shutdown.
int runGameInEventLoop(Game& game, ProfilePlace profilePlace) {
  ProgramRun& run = programRun();
  // Message boxes come and go: only the Quit command and closing the frame end the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  if (startUp(game, profilePlace)) {
    // Registered after every static object of the program has been made, so it runs before
    // their destructors.
    if (!run.exitHandlerSet) run.exitHandlerSet = on_exit(endWithTheEventLoopBroken, &run) == 0;
    if (timedemoAtStart()) {
      installReplayWatch(game, *mainFrame(), {});
      const int status = playTimedemo(game, replayToWatchAtStart());
      shutDown(game);
      return status;
    }
    installReplayWatch(game, *mainFrame(), replayToWatchAtStart());
    run.inEventLoop = true;
    QApplication::exec();
    run.inEventLoop = false;
    saveSettingsAtExit(game.world());
  }
  shutDown(game);
  return 0;
}

}  // namespace

int runGame(Game& game, ProfilePlace profilePlace) {
  ProgramRun& run = programRun();
  run.game = &game;
  const int status = runGameInEventLoop(game, profilePlace);
  run.game = nullptr;
  return status;
}

int runGameProgram(ProfilePlace profilePlace) {
  // The program's one object graph: made before anything that is handed a part of it, and gone
  // after the shutdown has ended or left behind everything that uses it.
  Game game;
  return runGame(game, profilePlace);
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

int runTibbon(int argc, char** argv) {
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
  replayToWatchAtStart() = QString::fromLocal8Bit(line.file.c_str());
  timedemoAtStart() = options.contains("timedemo");
  if (timedemoAtStart() && line.file.empty()) {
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
  quitOnSignals();
  return runGameProgram(profilePlace);
}
