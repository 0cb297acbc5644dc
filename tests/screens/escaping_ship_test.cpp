// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The ship that gets away between waves.
#include "screens/escaping_ship.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/screens/screen_fixture.h"

namespace {

class EscapingShipTest : public ScreenTest {};

TEST_F(EscapingShipTest, StartsAtRestFacingItsHeadingAndTakesNoPartInCollisions) {
  for (uint32_t seed : {1u, 77u, 0xDEADBEEFu}) {
    world().randomSeed = seed;
    auto* ship = makeObject<EscapingShip>(world(), 0, 0);
    EXPECT_EQ(ship->segmentId, 18);
    EXPECT_EQ(ship->radius, 0);
    EXPECT_EQ(ship->speed, 0);
    EXPECT_TRUE(ship->drawn);
    EXPECT_EQ(world().objectList, ship);
    EXPECT_GE(ship->heading, 0.0);
    EXPECT_LT(ship->heading, 6.283);
    EXPECT_EQ(ship->rotation, static_cast<int32_t>(ship->heading / 6.2832 * 360) << 16);
    delete ship;
  }
}

// It gains half a unit of speed every tick, so after n ticks it has flown about n(n+1)/4 units,
// and it leaves the field 80 to 95 ticks after it appeared.
TEST_F(EscapingShipTest, SpeedsUpAlongItsHeadingAndLeavesTheFieldInTime) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    world().randomSeed = seed * 2654435761u;
    auto* ship = makeObject<EscapingShip>(world(), 0, 0);
    int ticks = 0;
    while (!ship->dead) {
      ship->tick();
      ++ticks;
      if (!ship->dead && ticks % 10 == 0) {
        const double flown = std::hypot(ship->exactX / 65536.0, ship->exactY / 65536.0);
        EXPECT_NEAR(flown, ticks * (ticks + 1) / 4.0, 0.01) << seed << " " << ticks;
      }
      ASSERT_LT(ticks, 200);
    }
    EXPECT_GE(ticks, 80) << seed;
    EXPECT_LE(ticks, 95) << seed;
    EXPECT_FALSE(ship->drawn);
    delete ship;
  }
}

TEST_F(EscapingShipTest, LeavesNoPixelsBehind) {
  auto* ship = makeObject<EscapingShip>(world(), 0, 0);
  for (int i = 0; i < 30; ++i) ship->tick();
  bool visible = false;
  for (uint32_t p : surface().backBuffer()) visible = visible || p != 0;
  EXPECT_TRUE(visible);
  delete ship;
  for (uint32_t p : surface().backBuffer()) ASSERT_EQ(p, 0u);
}

}  // namespace
