// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Builds any of the ten hostile-list kinds by name, for tests that run over all of them.
#pragma once

#include <string>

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
#include "hostiles/wave_parameters.h"

// Turns an enumerator into a freshly built object or a printable name, so that one test can run
// over kinds whose constructors take different arguments. makeHostile takes the fire chance from
// the current world, so a test must set its wave values before the call. A new kind needs the same
// position in the enumeration and in the table of nameOf, and a case in the switch.
enum class Kind {
  DiveShip,
  Missile,
  Strafer,
  Sniper,
  Hopper,
  Asteroid,
  SpiralShip,
  SwoopShip,
  Orbiter,
  EnergyPack
};

// C++ cannot loop over an enumeration, so this list is kept by hand.
inline const Kind allKinds[] = {Kind::DiveShip, Kind::Missile,   Kind::Strafer,    Kind::Sniper,
                                Kind::Hopper,   Kind::Asteroid,  Kind::SpiralShip, Kind::SwoopShip,
                                Kind::Orbiter,  Kind::EnergyPack};

inline std::string nameOf(Kind kind) {
  static const char* const names[] = {"DiveShip", "Missile",    "Strafer",   "Sniper",  "Hopper",
                                      "Asteroid", "SpiralShip", "SwoopShip", "Orbiter", "EnergyPack"};
  // The enumerator's value is the index, so Orbiter, value 8, reads the ninth name. There is no
  // range check.
  return names[static_cast<int>(kind)];
}

// makeObject hands the objects to the lists, which own them.
inline GameObject* makeHostile(Kind kind, int32_t x, int32_t y) {
  switch (kind) {
    case Kind::DiveShip:
      return makeObject<DiveShip>(x, y);
    case Kind::Missile:
      return makeObject<Missile>(x, y);
    case Kind::Strafer:
      return makeObject<Strafer>(x, y, world().wave.fireChance);
    case Kind::Sniper:
      return makeObject<Sniper>(x, y);
    case Kind::Hopper:
      return makeObject<Hopper>(x, y);
    case Kind::Asteroid:
      return makeObject<Asteroid>(x, y);
    case Kind::SpiralShip:
      return makeObject<SpiralShip>(x, y);
    case Kind::SwoopShip:
      return makeObject<SwoopShip>(x, y, world().wave.fireChance);
    case Kind::Orbiter:
      // The radius is fixed at 700, so no draw is spent on it; launchHostile draws one from 500
      // upwards.
      return makeObject<Orbiter>(x, y, 700, world().wave.fireChance);
    case Kind::EnergyPack:
      return makeObject<EnergyPack>(x, y);
  }
  return nullptr;
}
