// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The starfield: at most fifty stars, none near the planet, a new field for each game.
#include "world/starfield.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "tests/support/world_fixture.h"

namespace {

class StarfieldTest : public WorldTest {};

TEST_F(StarfieldTest, NoStarFallsWithinTheShieldsDisc) {
  // One pixel per world unit around the centre, so that distances can be read off the pixels.
  surface().resize(2000, 2000);
  surface().setViewMatrix({0x10000, 0, 0, 0, 0x10000, 0, 1000, 1000, 1});
  for (uint32_t seed : {1u, 2u, 77u, 0xDEADBEEFu, 123456789u}) {
    world().randomSeed = seed;
    auto field = std::make_unique<Starfield>(world());
    listObject(*field);
    EXPECT_EQ(field->radius, 0);
    EXPECT_EQ(field->segmentId, 12);
    int stars = 0;
    for (int py = 0; py < 2000; ++py)
      for (int px = 0; px < 2000; ++px) {
        const uint32_t p = surface().pixel(px, py);
        if (!p) continue;
        ++stars;
        EXPECT_EQ(p, 0xBFBFFFu);
        const int dx = px - 1000, dy = py - 1000;
        EXPECT_GT(dx * dx + dy * dy, 20000) << "seed " << seed;
      }
    EXPECT_LE(stars, 50);
    EXPECT_GT(stars, 40);  // the disc is about 1.6 % of the square
    field.reset();
    EXPECT_TRUE(surfaceIsBlack());
  }
}

TEST_F(StarfieldTest, EachFieldIsBuiltAfresh) {
  auto first = std::make_unique<Starfield>(world());
  listObject(*first);
  const std::vector<uint32_t> firstImage(surface().backBuffer());
  first.reset();
  auto second = std::make_unique<Starfield>(world());
  listObject(*second);
  EXPECT_NE(surface().backBuffer(), firstImage);
  // Its image never moves: a repaint and a tick bring back the same stars.
  const std::vector<uint32_t> secondImage(surface().backBuffer());
  repaintWorld(world());
  second->tick();
  EXPECT_EQ(surface().backBuffer(), secondImage);
}

}  // namespace
