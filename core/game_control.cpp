// Game start, pause and stop (placeholder until the world is built).
#include "core/game_control.h"

bool paused = false;
uint32_t restartResult = 0;

void startGame(int, int) {}
bool stopGame() { return true; }
void abandonGame(GameState screen) { enterState(screen); }
void togglePause() {}
void endPause() {}
