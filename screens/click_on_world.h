// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A click on the playfield while the restart code waits for it.
#pragma once

#include "render/matrix.h"

class World;

// Button 1 was clicked at a window pixel: while the restart code waits for it, a click within
// 80 world units of the planet's centre removes the code and lets the screen go on.
// Nothing is clicked while a replay plays.
void clickOnWorld(World& w, Point pixel);
// The same click at a place in world units, for a caller that holds the game mutex; true when it
// took the code away.
bool clickOnWorldAt(World& w, Point at);
