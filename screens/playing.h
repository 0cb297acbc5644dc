// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The play of a wave: one launch attempt a tick, the collision pass, the end of the wave and the
// score refresh.
#pragma once

#include "world/world.h"

// The Playing state's tick.
void playingTick(World& w);
