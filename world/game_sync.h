// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The counted hold that the user-interface thread takes on the game; the sync objects it uses
// belong to the world.
#pragma once

#include "world/world.h"

// The user-interface thread's counted hold on the game: true when granted. All holds share one
// acquisition of `gameMutex`, kept until the last of them is released.
bool holdGame(World& w);
void releaseGame(World& w);
