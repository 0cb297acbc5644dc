// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A wave set up headless as a game would play it, for the tools and benchmarks that watch one.
#pragma once

#include <cstdint>
#include <optional>

#include "render/matrix.h"

class World;

// The world's surface at 100·N by 100·N + 2 pixels with its view, black, shapes built.
void prepareSurface(World& w, int windowSize);

// The world made fresh for wave `wave` with the given seed: status labels, stars, planet and a full
// shield, the wave's parameters loaded and the state at the start of Playing.
void startWaveScene(World& w, int wave, uint32_t seed);

// Where the scripted player aims: the live hostile nearest the planet inside the window, if any.
std::optional<Point> nearestHostileInWindow(World& w);

// The scripted player: while fewer than four blasts exist, one blast at the hostile nearest
// the planet inside the window (returns whether it fired).
bool fireAtNearestHostile(World& w);

// The game-over screen's sweep, for scenes that lose the planet: the newest hostile is
// destroyed with no partner, one a tick (returns whether one was).
bool sweepNewestHostile(World& w);
