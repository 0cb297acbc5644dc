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

EnergyPack::EnergyPack(int32_t startX, int32_t startY)
    // Its pace follows the wave number, not speedLevel.
    : SpiralHostile(segmentOf(ShapeId::CatHead), startX, startY, 20, 1,
                    atMost(world().waveNumber / 2 + 20, 70)) {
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
  const auto gain = static_cast<int32_t>(1 + gameRandom(3));
  dead = true;
  if (world().kept.shieldObject) world().kept.shieldObject->addShield(gain);
  // The digit shows even without a shield to take the gain.
  const char digit[2] = {static_cast<char>('0' + gain), '\0'};
  makeObject<SparkleText>(digit, x, y, digitScale, digitTicks);
  makeObject<SmallSparkBurst>(x, y);
}
