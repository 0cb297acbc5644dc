// The shared sync objects and the counted hold on the game.
#include "world/game_sync.h"

GameMutex gameMutex;
EventSem tickEvent;
EventSem dialogDoneEvent;

std::atomic<int> holdCount{0};

bool holdGame() {
  if (holdCount == 0 && !lockWithin(gameMutex, 1000)) return false;
  ++holdCount;
  return true;
}

void releaseGame() {
  if (holdCount > 0 && --holdCount == 0) gameMutex.unlock();
}
