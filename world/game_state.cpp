// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game state and its tick count.
#include "world/game_state.h"

#include "world/world.h"

void enterState(World& w, GameState state) {
  w.gameState = state;
  w.stateTick = 0;
}
