// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The energy pack's widening drift, and its gift to the shield when it is destroyed.
#include "hostiles/energy_pack.h"

#include "hostiles/course.h"
#include "render/shape_library.h"
#include "world/kept_objects.h"
#include "world/shield.h"
#include "world/spark_burst.h"
#include "world/status_display.h"
#include "world/text_objects.h"

namespace {

constexpr double turnGrowth = 1.004;
constexpr int32_t digitScale = 0x8000;
constexpr int32_t digitTicks = 30;

}  // namespace

EnergyPack::EnergyPack(World& w, int32_t startX, int32_t startY)
    // Its pace follows the wave number, not speedLevel.
    : SpiralHostile(w, segmentOf(energyPackKind.shape), startX, startY, 20, 1,
                    atMost(w.waveNumber / 2 + 20, 70)) {
  destroySound = SoundId::EnergyRelease;
  chooseSide(speed < 40 ? 1.0 : 1.1);
  tick();
}

EnergyPack::~EnergyPack() { retire(); }

void EnergyPack::tick() {
  eraseIfDrawn();
  turnAngle *= turnGrowth;
  spiralStep();
  if (leaveIfOutsideField()) return;
  draw();
}

void EnergyPack::draw() { drawPlaced(); }

void EnergyPack::collide(GameObject*) {
  const auto gain = static_cast<int32_t>(1 + gameRandom(world(), 3));
  dead = true;
  if (world().kept.shieldObject) world().kept.shieldObject->addShield(gain);
  // The digit shows even without a shield to take the gain.
  const char digit[2] = {static_cast<char>('0' + gain), '\0'};
  makeObject<SparkleText>(world(), digit, x, y, digitScale, digitTicks);
  makeObject<SmallSparkBurst>(world(), x, y);
}

const HostileKind energyPackKind = {
    "EnergyPack",
    ShapeId::CatHead,
    [](World& w, int32_t x, int32_t y) -> GameObject* { return makeObject<EnergyPack>(w, x, y); },
    // clang-format off
    {
       0,   0,   0,   0,   2,   2,   2,   2,   2,   4,  // waves  1-10
       4,   4,   4,   4,   4,   4,   4,   4,   4,   0,  // waves 11-20
       5,   5,   4,   6,   6,   6,   6,   6,   0,   6,  // waves 21-30
      30, 100,   6,   6,   8,   8,   8,   8,   8,   0,  // waves 31-40
      15,  15,  20,  30,  12,  12,  12,  30,  50,   0  // waves 41-50
    },
    // clang-format on
};
