// Game start, pause and stop (placeholder until the world is built).
#include "core/game_control.h"

#include "core/game_object.h"
#include "platform/error_report.h"

bool paused = false;
uint32_t restartResult = 0;

void startGame(int, int) {}
bool stopGame() {
  if (!lockWithin(gameMutex, 3000)) {
    reportError("Game not responding! Forcing termination.");
    return false;
  }
  clearWorld();
  gameMutex.unlock();
  return true;
}
void abandonGame(GameState screen) { enterState(screen); }
void togglePause() {}
void endPause() {}
