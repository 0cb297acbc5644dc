// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The work each game state does in a tick, by state value.
#include "core/game_thread.h"
#include "screens/high_scores.h"
#include "screens/intro_story.h"
#include "screens/playing.h"
#include "screens/title_screen.h"
#include "screens/wave_flow.h"

const StateTable stateFunctions = {
    introTick,          // 0 Intro
    incomingWaveState,  // 1 IncomingWave
    playingTick,        // 2 Playing
    waveEndedState,     // 3 WaveEnded
    nullptr,            // 4 (no state)
    betweenWavesState,  // 5 BetweenWaves
    gameOverState,      // 6 GameOver
    titleState,         // 7 Title
    highScoresState,    // 8 HighScores
    victoryState,       // 9 Victory
};
