// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game-over screen: the hostiles destroyed, the high score entered, then the title.
#pragma once

#include "world/world.h"

void gameOverState(World& w);
