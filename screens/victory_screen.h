// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The victory screen shown after the last wave.
#pragma once

#include "screens/screen_script.h"
#include "world/world.h"

void victoryState(World& w);

extern const ScreenScriptEntry victoryScript[];
