// Start-up and shutdown in their fixed orders.
#include "shell/program.h"

#include <QApplication>
#include <QDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "core/game_control.h"
#include "core/game_object.h"
#include "core/game_thread.h"
#include "platform/error_report.h"
#include "platform/settings.h"
#include "platform/surface.h"
#include "render/shape_library.h"
#include "shell/client_widget.h"
#include "shell/feature_hooks.h"
#include "shell/game_windows.h"
#include "shell/main_frame.h"
#include "shell/profile.h"
#include "shell/window_proc.h"
#include "shell/window_sizing.h"

namespace {

bool timerStarted = false;

// Any value that differs from run to run serves: the windows' handles and a fresh random word.
uint32_t seedFromHandles() {
  auto frameHandle = static_cast<uint64_t>(mainFrame()->winId());
  auto clientHandle = reinterpret_cast<uintptr_t>(clientWindow());
  auto surfaceHandle = reinterpret_cast<uintptr_t>(&gameSurface());
  uint64_t mixed = frameHandle ^ clientHandle ^ surfaceHandle ^ std::random_device{}();
  return static_cast<uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace

bool startUp() {
  readScreenSize();                                       // 2
  settings = Settings{};                                  // 3
  highScoreRecord.fill(0);
  const std::string startupDirectory = QDir::currentPath().toStdString();  // 4
  // 5: Qt has no window classes to register.
  if (!checkRestartCodeTables()) return false;            // 6
  formProfilePath(startupDirectory);                      // 7
  readProfile();
  loadGamePointer();                                      // 8
  // 9: gameMutex lives for the whole process.
  if (!createGameWindows()) {                             // 10
    reportError("Error creating window.");
    return false;
  }
  // 11: the surface is RGB, records segments without drawing, and always draws exclusive-or.
  if (settings.windowSize == 0)                           // 12
    chooseDefaultWindowSize();
  else
    applyWindowSize();
  gameSurface().fillBlack();                              // 13
  gameSurface().present();
  startSound();                                           // 14
  updateWindowSizeMenu();                                 // 15
  randomSeed = seedFromHandles();                         // 16
  buildShapeLibrary();                                    // 17
  dialogDoneEvent.reset();                                // 18
  tickEvent.reset();
  if (!startGameThread()) {                               // 19
    reportError("Error creating thread.");
    return false;
  }
  if (!startTickTimer()) {                                // 20
    reportRc("DosStartTimer", 1);
    return false;
  }
  timerStarted = true;
  return true;
}

void saveSettingsAtExit() {
  QPoint position = mainFrame()->pos();
  saveSettings(position.x(), position.y());
}

void shutDown() {
  gameRunning = false;                                    // 1
  // A pause or another hold keeps the game thread waiting for the mutex; it could never end by
  // itself and would be left behind like a stuck one.
  releaseAllHolds();
  for (int i = 0; i < 10 && gameThreadId != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  stopGame();                                             // 2
  if (timerStarted) stopTickTimer();                      // 3
  timerStarted = false;
  const bool locked = lockWithin(gameMutex, 1000);        // 4
  const bool leftBehind = gameThreadId != 0;
  endGameThread();                                        // 5
  if (leftBehind) {
    // The thread may still be inside a tick, using the world, the surface and the window:
    // nothing of those is released; the process ends around it.
    shutSoundDown();                                      // 8
    std::fflush(nullptr);
    std::_Exit(0);                                        // 10
  }
  // 6: gameMutex lives for the whole process.
  if (shapesBuilt) deleteShapeLibrary();                  // 7
  shutSoundDown();                                        // 8
  destroyGameWindows();                                   // 9
  gamePointer = QCursor();
  if (locked) gameMutex.unlock();
}

int runGameProgram() {
  // Message boxes come and go: only the Quit command and closing the frame end the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  if (startUp()) {
    QApplication::exec();                                 // 21
    saveSettingsAtExit();                                 // 22
  }
  shutDown();
  return 0;                                               // 10
}

int runTibbon(const char* programName) {
  // The program takes no command-line options, so Qt sees none either.
  int argc = 1;
  char* argv[] = {const_cast<char*>(programName), nullptr};
  QApplication app(argc, argv);                           // 1
  return runGameProgram();
}
