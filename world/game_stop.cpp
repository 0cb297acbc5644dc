// Clearing the world under the game mutex.
#include "world/game_stop.h"

#include "platform/error_report.h"
#include "platform/surface.h"
#include "world/game_object.h"
#include "world/game_sync.h"

namespace {

constexpr int stopWaitMs = 3000;

}  // namespace

bool stopGame() {
  if (!lockWithin(gameMutex, stopWaitMs)) {
    reportError("Game not responding! Forcing termination.");
    return false;
  }
  clearWorld();
  gameSurface().present();
  gameMutex.unlock();
  return true;
}
