// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The incoming-wave screen: the wave number goes up and the wave is announced before play.
#pragma once

#include "world/world.h"

void incomingWaveState(World& w);
