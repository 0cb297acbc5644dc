// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The wave generator.
#include "hostiles/wave_generator.h"

#include <cmath>
#include <new>

#include "hostiles/asteroid.h"
#include "hostiles/course.h"
#include "hostiles/dive_ship.h"
#include "hostiles/energy_pack.h"
#include "hostiles/hopper.h"
#include "hostiles/hostile_count.h"
#include "hostiles/orbiter.h"
#include "hostiles/sniper.h"
#include "hostiles/spiral_ship.h"
#include "hostiles/strafer.h"
#include "hostiles/swoop_ship.h"
#include "hostiles/wave_parameters.h"
#include "world/game_object.h"
#include "world/game_state.h"
#include "world/status_display.h"

Point launchPoint(int32_t degrees) {
  // 6.2832 rather than 2π: the half turn lands at (-1499, 0), and every course starts from here.
  const double angle = degrees * fullTurn / 360;
  return {fx::truncate(std::cos(angle) * launchRadius), fx::truncate(std::sin(angle) * launchRadius)};
}

void launchHostile() {
  // Both draws come first, whatever is then made, so the sequence does not depend on the kind.
  const auto k = static_cast<int32_t>(gameRandom(1000));
  const auto degrees = static_cast<int32_t>(gameRandom(360));
  const Point at = launchPoint(degrees);
  int kind = 0;
  while (kind < hostileKindCount && k >= world().wave.launchThresholds[kind]) ++kind;
  // The lists own what makeObject makes; a failed allocation makes nothing.
  switch (static_cast<HostileKind>(kind)) {
    case HostileKind::DiveShip:
      makeObject<DiveShip>(at.x, at.y);
      break;
    case HostileKind::Asteroid:
      makeObject<Asteroid>(at.x, at.y);
      break;
    case HostileKind::Sniper:
      makeObject<Sniper>(at.x, at.y);
      break;
    case HostileKind::Strafer:
      makeObject<Strafer>(at.x, at.y, world().wave.fireChance);
      break;
    case HostileKind::SpiralShip:
      makeObject<SpiralShip>(at.x, at.y);
      break;
    case HostileKind::SwoopShip:
      makeObject<SwoopShip>(at.x, at.y, world().wave.fireChance);
      break;
    case HostileKind::Orbiter: {
      const auto orbitRadius = static_cast<int32_t>(500 + gameRandom(400));
      makeObject<Orbiter>(at.x, at.y, orbitRadius, world().wave.fireChance);
      break;
    }
    case HostileKind::Hopper:
      makeObject<Hopper>(at.x, at.y);
      break;
    case HostileKind::EnergyPack:
      makeObject<EnergyPack>(at.x, at.y);
      break;
    default:
      break;  // k at or above the sum of the weights: nothing this time
  }
}
