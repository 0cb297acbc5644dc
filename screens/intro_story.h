// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The introduction story: a timed script of fading lines, still pictures and zooms and pans of the
// view, 5100 ticks long, that ends on the title screen.
#pragma once

#include <array>
#include <cstdint>

#include "screens/screen_script.h"
#include "world/game_object.h"

// The state function of `Intro`, run by the game thread once per tick while it holds `gameMutex`.
void introTick(World& w);

// Scales the view by 0xD6D8 / 65536 about the pixel of the world origin, and asks for a repaint.
void zoomOutStep();
// Moves the view 20 pixels to the right, and asks for a repaint.
void panRightStep();
// Scales the view's four scale terms by a 16.16 factor, keeping its translation (the pixel of the
// world origin stays where it is). No repaint is asked for.
void scaleViewAboutOrigin(int32_t factor);
// Adds `dx` pixels to the view's translation. No repaint is asked for.
void moveView(int32_t dx);

// What the script made and removes again (`introFace`, `introPlanet`, `introNeighbour`,
// `introCollector`, `introRobotShip` and `shieldObject`) is kept with the other kept pointers, so
// that clearing the world forgets them too. The script fills each before it removes through it.
#include "world/kept_objects.h"

inline constexpr int32_t introLength = 5100;
inline constexpr int introScriptLength = 89;

// The script by tick, ended by an entry without an action.
extern const std::array<ScreenScriptEntry, introScriptLength + 1> introScript;
