// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The scripted screens around the waves of a game; each is the state function of its game state,
// run by the game thread once per tick while it holds `gameMutex`.
#pragma once

#include "screens/between_waves.h"
#include "screens/click_on_world.h"
#include "screens/game_over.h"
#include "screens/incoming_wave.h"
#include "screens/victory_screen.h"
#include "screens/wave_ended.h"
