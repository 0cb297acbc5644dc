// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game state and its tick count.
#include "world/game_state.h"

GameState gameState = GameState::Title;
int32_t stateTick = 0;

void enterState(GameState state) {
  gameState = state;
  stateTick = 0;
}
