// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The scripted screens around the waves of a game; each is the state function of its game state,
// run by the game thread once per tick while it holds `gameMutex`.
#pragma once

#include <cstdint>
#include <string>

#include "screens/screen_script.h"
#include "world/game_object.h"

void incomingWaveState(World& w);
void waveEndedState(World& w);
void betweenWavesState(World& w);
void gameOverState(World& w);
void victoryState(World& w);

extern const ScreenScriptEntry victoryScript[];

// The texts that depend on the wave just finished.
std::string bonusText(int32_t wave);
std::string departureText(int32_t wave);
std::string populationText(int32_t wave);
// The code for the wave just finished and the shield as it is now.
std::string currentRestartCode();

// Button 1 was clicked at a window pixel: while the restart code waits for it, a click within
// 80 world units of the planet's centre removes the code and lets the screen go on.
void clickOnWorld(Point pixel);
