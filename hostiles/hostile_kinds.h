// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Every hostile kind, in the order the launch weights are summed.
#pragma once

#include <iterator>

#include "hostiles/asteroid.h"
#include "hostiles/dive_ship.h"
#include "hostiles/energy_pack.h"
#include "hostiles/hopper.h"
#include "hostiles/missile.h"
#include "hostiles/orbiter.h"
#include "hostiles/sniper.h"
#include "hostiles/spiral_ship.h"
#include "hostiles/strafer.h"
#include "hostiles/swoop_ship.h"
#include "world/world.h"

// The order decides which kind a launch draw picks, so recorded games depend on it: a new kind
// goes at the end.
inline constexpr const HostileKind* hostileKinds[] = {
    &diveShipKind,  &asteroidKind, &sniperKind, &straferKind,    &spiralShipKind,
    &swoopShipKind, &orbiterKind,  &hopperKind, &energyPackKind, &missileKind,
};

inline constexpr int hostileKindCount = static_cast<int>(std::size(hostileKinds));

// The world keeps a running sum of the weights for each kind.
static_assert(launchKindCount == hostileKindCount, "world.h's launchKindCount must count the hostile kinds");
