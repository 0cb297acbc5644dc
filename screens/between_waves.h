// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The screen between waves: the escaping ship and the texts of the wave just finished.
#pragma once

#include <cstdint>
#include <string>

#include "world/world.h"

void betweenWavesState(World& w);

// The texts that depend on the wave just finished.
std::string departureText(int32_t wave);
std::string populationText(int32_t wave);
