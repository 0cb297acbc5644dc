// Start-up and shutdown in their fixed orders.
#include "shell/program.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "core/game_control.h"
#include "core/game_object.h"
#include "core/game_thread.h"
#include "help/help_window.h"
#include "platform/error_report.h"
#include "platform/game_window.h"
#include "platform/settings.h"
#include "platform/surface.h"
#include "render/shape_library.h"
#include "shell/client_widget.h"
#include "shell/feature_hooks.h"
#include "shell/full_screen.h"
#include "shell/game_windows.h"
#include "shell/main_frame.h"
#include "shell/message_boxes.h"
#include "shell/profile.h"
#include "shell/window_proc.h"
#include "shell/window_sizing.h"
#include "sound/sound_device.h"

namespace {

bool timerStarted = false;
bool soundStarted = false;

// The sound output opens once the window has shown its first frame, and on a thread of its own,
// so that finding the audio device and converting the sounds keep the window waiting for
// nothing; a window that is not painted by then (hidden at start) gets its sound after 250 ms,
// still well before the title screen's first sound half a second into the game.
void startSoundAfterFirstFrame() {
  auto start = [] {
    if (soundStarted) return;
    soundStarted = true;
    startSoundDevice();
  };
  clientWindow()->callAfterFirstPaint(start);
  QTimer::singleShot(250, qApp, start);
}

// Until the game window exists an error box is all that a report can show.
class StartUpWindow final : public GameWindow {
 public:
  void postMessage(int, intptr_t) override {}
  void enableMenuItem(int, bool) override {}
  void invalidate() override {}
  void showError(const std::string& text) override { showErrorBox(text); }
};

StartUpWindow startUpWindow;

// Any value that differs from run to run serves: the windows' handles and a fresh random word.
uint32_t seedFromHandles() {
  auto frameHandle = static_cast<uint64_t>(mainFrame()->winId());
  auto clientHandle = reinterpret_cast<uintptr_t>(clientWindow());
  auto surfaceHandle = reinterpret_cast<uintptr_t>(&gameSurface());
  uint64_t mixed = frameHandle ^ clientHandle ^ surfaceHandle ^ std::random_device{}();
  return static_cast<uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace

// The order is fixed: the profile before the window (its size comes from there), the window and
// its surface before the shapes are built into it, and the thread only when all it uses exists.
bool startUp() {
  setGameWindow(&startUpWindow);
  soundStarted = false;
  readScreenSize();
  settings = Settings{};
  highScoreRecord.fill(0);
  const std::string startupDirectory = QDir::currentPath().toStdString();
  if (!checkRestartCodeTables()) return false;
  formProfilePath(startupDirectory);
  readProfile();
  useProfileForHighScores();
  loadGamePointer();
  if (!createGameWindows()) {
    reportError("Error creating window.");
    return false;
  }
  // The surface needs no set-up: it is RGB, records segments without drawing, and always draws
  // exclusive-or. Sizing the window shows it.
  if (settings.windowSize == 0)
    chooseDefaultWindowSize();
  else
    applyWindowSize();
  gameSurface().fillBlack();
  gameSurface().present();
  startSoundAfterFirstFrame();
  updateWindowSizeMenu();
  randomSeed = seedFromHandles();
  buildShapeLibrary();
  dialogDoneEvent.reset();
  tickEvent.reset();
  if (!startGameThread()) {
    reportError("Error creating thread.");
    return false;
  }
  if (!startTickTimer()) {
    reportRc("DosStartTimer", 1);
    return false;
  }
  timerStarted = true;
  return true;
}

void saveSettingsAtExit() {
  // Full screen does not move the window: its place is the one it comes back to.
  QPoint position = windowedFramePosition();
  saveSettings(position.x(), position.y());
}

// Ask the game thread to end and give it a second; clear the world; only then, with the timer
// stopped, leave behind a thread that did not end.
void shutDown() {
  gameRunning = false;
  // A pause or another hold keeps the game thread waiting for the mutex: it could never end by
  // itself and would be left behind like a stuck one.
  releaseAllHolds();
  for (int i = 0; i < 10 && gameThreadId != 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  stopGame();
  if (timerStarted) stopTickTimer();
  timerStarted = false;
  const bool locked = lockWithin(gameMutex, 1000);
  const bool leftBehind = gameThreadId != 0;
  endGameThread();
  if (leftBehind) {
    // The thread may still be inside a tick, using the world, the surface and the window:
    // none of them is released; the process ends around it.
    closeSoundDevice();
    std::fflush(nullptr);
    std::_Exit(0);
  }
  if (shapesBuilt) deleteShapeLibrary();
  closeSoundDevice();
  closeHelpWindow();
  destroyGameWindows();
  gamePointer = QCursor();
  if (locked) gameMutex.unlock();
}

int runGameProgram() {
  // Message boxes come and go: only the Quit command and closing the frame end the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  if (startUp()) {
    QApplication::exec();
    saveSettingsAtExit();
  }
  shutDown();
  return 0;
}

int runTibbon(const char* programName) {
  // The program takes no command-line options, so Qt sees none either.
  int argc = 1;
  char* argv[] = {const_cast<char*>(programName), nullptr};
  QApplication app(argc, argv);
  return runGameProgram();
}
