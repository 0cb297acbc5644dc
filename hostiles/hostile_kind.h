// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What a hostile kind is to the rest of the game: its name, its shape, how one is made, how often each wave
// launches it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "hostiles/wave_table.h"
#include "render/shape_library.h"

class World;

class GameObject;

// Thousandths per launch attempt, wave 1 first; a kind that is only ever fired has none.
using LaunchWeights = std::array<uint8_t, waveCount>;

// Each kind defines its row beside its class; `hostileKinds` lists them in launch order.
struct HostileKind {
  std::string_view name;
  // The kind's class draws itself with it.
  ShapeId shape;
  // Makes one at (x, y) for the wave in play, drawing whatever random numbers the kind needs;
  // the object lists own what it makes, and a failed allocation makes nothing.
  GameObject* (*make)(World& w, int32_t x, int32_t y);
  LaunchWeights launchWeights;
};
