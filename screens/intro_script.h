// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The introduction's script: what happens at each tick of the story.
#pragma once

#include <array>
#include <cstdint>

#include "screens/screen_script.h"
#include "world/kept_objects.h"

// What the script made and removes again (`introFace`, `introPlanet`, `introNeighbour`,
// `introCollector`, `introRobotShip` and `shieldObject`) is kept with the other kept pointers, so
// that clearing the world forgets them too. The script fills each before it removes through it.
inline constexpr int32_t introLength = 5100;
inline constexpr int introScriptLength = 89;

// The script by tick, ended by an entry without an action.
extern const std::array<ScreenScriptEntry, introScriptLength + 1> introScript;
