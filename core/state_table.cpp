// The work each game state does in a tick, by state value.
#include "core/game_thread.h"
#include "hostiles/wave_generator.h"
#include "screens/high_scores.h"
#include "screens/wave_flow.h"

StateFunction stateFunctions[gameStateCount] = {
    nullptr,            // 0 Intro
    incomingWaveState,  // 1 IncomingWave
    playingTick,        // 2 Playing
    waveEndedState,     // 3 WaveEnded
    nullptr,            // 4 (no state)
    betweenWavesState,  // 5 BetweenWaves
    gameOverState,      // 6 GameOver
    nullptr,            // 7 Title
    highScoresState,    // 8 HighScores
    victoryState,       // 9 Victory
};
