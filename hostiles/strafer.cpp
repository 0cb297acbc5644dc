// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The strafer's line past the planet and its firing inside the 900-unit box.
#include "hostiles/strafer.h"

#include "hostiles/course.h"
#include "hostiles/missile.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"

namespace {

constexpr int32_t firingBox = 900;

}  // namespace

Strafer::Strafer(World& w, int32_t startX, int32_t startY, int32_t firingChance)
    : StraightFlyer(w, segmentOf(straferKind.shape), startX, startY, w.wave.toughnessLevel / 3,
                    atMost(w.wave.speedLevel / 2 + 8, 60)),
      fireChance(firingChance) {
  // Off the planet's line by 0.30 to 0.69 radians, to one side or the other.
  double miss = gameRandom(world(), 40) / 100.0 + 0.3;
  if (gameRandom(world(), 256) < 128) miss = -miss;
  setHeading(heading + miss);
  rotation = rotationFromHeading(heading);
  points = 4 * strength;
  draw();
}

Strafer::~Strafer() { retire(); }

void Strafer::inFlight() {
  if (x > -firingBox && x < firingBox && y > -firingBox && y < firingBox) {
    // The draw is made inside the box only, whatever the state, so it shapes the sequence.
    const auto k = static_cast<int32_t>(gameRandom(world(), 1000));
    if (k < fireChance && firingStateForShips(world())) fireMissile(*this);
  }
}

void Strafer::draw() { drawTurned(rotation); }

const HostileKind straferKind = {
    "Strafer",
    ShapeId::Triangle,
    [](World& w, int32_t x, int32_t y) -> GameObject* {
      return makeObject<Strafer>(w, x, y, w.wave.fireChance);
    },
    // clang-format off
    {
       0,   0,   0,   0,   0,   0,   0,  50,  40,  30,  // waves  1-10
      20,  40,   0,   0,   0,  20,   0,  10,   0,   0,  // waves 11-20
       0,  20,   0,   0,   0,  30,   0,  10,   0,   0,  // waves 21-30
       0,   0,   0,   0,   0,  10,   0,  60,   0,   0,  // waves 31-40
       0,   0,   0,  20, 100,   0,   0,   0,   0,  20  // waves 41-50
    },
    // clang-format on
};
