// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The wave generator: one launch attempt from the launch circle.
#pragma once

#include <cstdint>

#include "render/matrix.h"

class World;

inline constexpr int32_t launchRadius = 1500;

// The point of the launch circle at `degrees`, truncated toward zero.
Point launchPoint(int32_t degrees);

// One launch attempt: draws the kind, then the angle, and makes that kind there (or nothing).
void launchHostile(World& w);
