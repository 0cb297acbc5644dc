// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The wave-ended screen: the bonus for the wave survived and its restart code.
#pragma once

#include <cstdint>
#include <string>

#include "world/world.h"

void waveEndedState(World& w);

// The bonus text for the wave just finished.
std::string bonusText(int32_t wave);
// The code for the wave just finished and the shield as it is now.
std::string currentRestartCode(World& w);
