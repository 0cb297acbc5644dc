// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The sync objects the game thread and the user-interface thread share, and the counted hold that
// the user-interface thread takes on the game.
#pragma once

#include <atomic>

#include "platform/sync.h"

extern GameMutex gameMutex;
extern EventSem tickEvent;
extern EventSem dialogDoneEvent;

extern std::atomic<int> holdCount;

// The user-interface thread's counted hold on the game: true when granted. All holds share one
// acquisition of `gameMutex`, kept until the last of them is released.
bool holdGame();
void releaseGame();
