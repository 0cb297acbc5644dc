// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The title screen: the game's name, subtitle, version and maker, and three hostiles flying in for show.
#pragma once

#include <cstdint>
#include <string>

#include "screens/screen_script.h"
#include "world/world.h"

// The state function of `Title`; the screen lasts 400 ticks and then hands over to the high scores.
void titleState(World& w);

extern const ScreenScriptEntry titleScript[];

// The version line as the screen shows it, trailing blank included: "VERSION 1.00 ".
std::string versionText();

// One hostile launched from a random point of the 1500-unit circle, of a random kind.
void launchShowHostile(World& w);

inline constexpr int32_t titleSpeedLevel = 40;
inline constexpr int32_t titleScreenTicks = 400;
