// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The introduction story: a timed script of fading lines, still pictures and zooms and pans of the
// view, 5100 ticks long, that ends on the title screen.
#pragma once

#include "screens/intro_script.h"
#include "screens/intro_view.h"
#include "world/game_object.h"

// The state function of `Intro`, run by the game thread once per tick while it holds `gameMutex`.
void introTick(World& w);
