// The work each game state does in a tick, by state value.
#include "core/game_thread.h"
#include "hostiles/wave_generator.h"

StateFunction stateFunctions[gameStateCount] = {
    nullptr,  // 0 Intro
    nullptr,  // 1 IncomingWave
    playingTick,  // 2 Playing
    nullptr,  // 3 WaveEnded
    nullptr,  // 4 (no state)
    nullptr,  // 5 BetweenWaves
    nullptr,  // 6 GameOver
    nullptr,  // 7 Title
    nullptr,  // 8 HighScores
    nullptr,  // 9 Victory
};
