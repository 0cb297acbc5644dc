// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Stopping a game: the world cleared under the game mutex. It sits with the world rather than with
// the other game commands because the title and high-score screens clear the world with it from
// inside their ticks, where the game thread already owns the mutex.
#pragma once

class World;

// Clears the world under the mutex; false when the mutex was not had in time.
bool stopGame(World& w);

// What abandoning a game leaves, for a caller that already holds the mutex: the world cleared,
// the wave and its speed back to none, and the view reset.
void resetWorld(World& w);
