// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The title screen's texts and show hostiles, its restart from the menu, and the attract cycle.
#include "screens/title_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/game_control.h"
#include "hostiles/dive_ship.h"
#include "hostiles/hostile_count.h"
#include "hostiles/missile.h"
#include "hostiles/sniper.h"
#include "hostiles/strafer.h"
#include "hostiles/swoop_ship.h"
#include "hostiles/wave_parameters.h"
#include "tests/screens/attract_fixture.h"
#include "world/stroke_font.h"
#include "world/text_objects.h"

namespace {

class TitleScreen : public AttractTest {};

TEST_F(TitleScreen, ShowsItsFourTextsAtTheirTicksCentredWithTheVersionsTrailingBlank) {
  EXPECT_EQ(versionText(), "VERSION 1.00 ");
  // The blank's 60 glyph units are part of the centring: without it the line would start at -210.
  EXPECT_EQ(centeredTextX(versionText().c_str(), 0x8000), -225);

  struct Line {
    int32_t tick;
    int32_t segment;
    int32_t x;
    int32_t y;
    uint32_t colour;
    int32_t scale;
    int32_t ticks;
  } lines[] = {
      {10, 111, -450, 0, 0xFFFFFF, 0x20000, 350},
      {20, 112, centeredTextX("AN ARCADE-STYLE ACTION GAME", 0x8000), -150, 0xFF0000, 0x8000, 330},
      {30, 115, -225, -400, 0xBFFF00, 0x8000, 310},
      {40, 113, centeredTextX("BY QUENMAR DEVELOPMENT", 0x8000), -900, 0x3FBFFF, 0x8000, 290},
  };
  enterState(world(), GameState::Title);
  int32_t done = 0;
  for (const Line& line : lines) {
    runTicks(line.tick - 1 - done);
    EXPECT_EQ(objectWithSegment<FadingText>(line.segment), nullptr) << line.tick;
    runTicks(1);
    done = line.tick;
    FadingText* text = objectWithSegment<FadingText>(line.segment);
    ASSERT_NE(text, nullptr) << line.tick;
    EXPECT_EQ(text->x, line.x) << line.tick;
    EXPECT_EQ(text->y, line.y) << line.tick;
    EXPECT_EQ(text->colour, line.colour) << line.tick;
    EXPECT_EQ(text->scale, line.scale) << line.tick;
    EXPECT_EQ(text->ticksLeft, line.ticks - 1) << line.tick;  // ticked once in the tick that made it
  }
  EXPECT_EQ(calls(), (std::vector<RecordingWindow::Call>{{RecordingWindow::PlaySound, 907}}));
}

TEST_F(TitleScreen, FirstTickClearsTheWorldDisablesPauseAndSetsTheSpeedLevel) {
  makeObject<CenteredText>(world(), 107, "LEFT OVER", 0xFFFFFF, 0, 0x10000);
  makeObject<DiveShip>(world(), 0, 1500);
  world().wave.speedLevel = 3;
  enterState(world(), GameState::Title);
  runTicks(1);
  EXPECT_EQ(world().objectList, nullptr);
  EXPECT_EQ(world().liveHostileCount, 0);
  EXPECT_EQ(pauseChanges(), (std::vector<bool>{false}));
  EXPECT_EQ(world().wave.speedLevel, titleSpeedLevel);
  EXPECT_EQ(world().stateTick, 1);
}

TEST_F(TitleScreen, AShowHostileStartsOnTheLaunchCircleAsOneOfFourKinds) {
  struct Kind {
    const std::type_info& type;
    bool seen = false;
  } kinds[] = {{typeid(DiveShip)}, {typeid(Sniper)}, {typeid(Strafer)}, {typeid(SwoopShip)}};
  world().wave.speedLevel = titleSpeedLevel;
  for (uint32_t i = 1; i < 100; ++i) {
    const uint32_t seed = i * 0x9E3779B9u;  // seeds far apart: neighbouring seeds draw alike
    world().randomSeed = seed;
    // The two draws the launch makes first: the angle, then the kind.
    const double a = gameRandom(world(), 360) * 6.2832 / 360;
    const uint32_t k = gameRandom(world(), 4);
    const Point start{static_cast<int32_t>(std::cos(a) * 1500), static_cast<int32_t>(std::sin(a) * 1500)};
    const int64_t r2 = int64_t{start.x} * start.x + int64_t{start.y} * start.y;
    EXPECT_LE(r2, 1500 * 1500);
    EXPECT_GT(r2, 1498 * 1498);
    world().randomSeed = seed;
    launchShowHostile(world());
    GameObject* ship = world().hostileList;
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(typeid(*ship), kinds[k].type) << seed;
    if (auto* swoop = dynamic_cast<SwoopShip*>(ship)) {
      // Its constructor takes the first step of its swoop at once.
      EXPECT_LE(std::hypot(ship->x - start.x, ship->y - start.y), swoop->speed + 2)
          << seed;  // whole units, rounded down twice
      EXPECT_EQ(swoop->fireChance, 20);
    } else {
      EXPECT_EQ((Point{ship->x, ship->y}), start) << seed;
    }
    if (auto* strafer = dynamic_cast<Strafer*>(ship)) {
      EXPECT_EQ(strafer->fireChance, 20);
    }
    kinds[k].seen = true;
    clearWorld(world());
  }
  for (const Kind& kind : kinds) EXPECT_TRUE(kind.seen) << kind.type.name();
}

TEST_F(TitleScreen, LaunchesThreeShowHostilesAtTicks50100And150) {
  enterState(world(), GameState::Title);
  std::vector<int32_t> launches;
  // A ship may leave the field in the tick another is launched, so launches are told by the new
  // members of the hostile list (an object deleted in a tick cannot lend its address to one made
  // earlier in that tick).
  std::set<GameObject*> known;
  for (int t = 1; t <= titleScreenTicks - 1; ++t) {
    runGameTick(world());
    std::set<GameObject*> now;
    for (GameObject* h = world().hostileList; h; h = h->nextInGroup) {
      if (dynamic_cast<Missile*>(h)) continue;  // fired by the show ships, not launched
      now.insert(h);
      if (!known.contains(h)) launches.push_back(t);
    }
    known = std::move(now);
  }
  EXPECT_EQ(launches, (std::vector<int32_t>{50, 100, 150}));
  EXPECT_EQ(world().gameState, GameState::Title);
  runGameTick(world());
  EXPECT_EQ(world().gameState, GameState::HighScores);
  EXPECT_EQ(world().stateTick, 0);
}

TEST_F(TitleScreen, TitleFromTheMenuDuringTheTitleStartsItsScriptAgainFromTick1) {
  enterState(world(), GameState::Title);
  runTicks(160);
  ASSERT_GT(world().liveHostileCount, 0);
  window.recorder.clear();
  abandonGame(world(), GameState::Title);
  EXPECT_EQ(world().gameState, GameState::Title);
  EXPECT_EQ(world().stateTick, 0);
  runTicks(1);
  EXPECT_EQ(world().stateTick, 1);
  EXPECT_EQ(world().wave.speedLevel, titleSpeedLevel);
  EXPECT_EQ(pauseChanges(), (std::vector<bool>{false}));
  runTicks(9);
  EXPECT_NE(objectWithSegment<FadingText>(111), nullptr);
  EXPECT_EQ(calls(), (std::vector<RecordingWindow::Call>{{RecordingWindow::PlaySound, 907}}));
}

TEST_F(TitleScreen, WithNoGamePlayedTheScreensRepeatTitleHighScoresIntroduction) {
  enterState(world(), GameState::Title);
  std::vector<std::pair<GameState, int>> shown;  // each screen and how many ticks it ran
  GameState current = world().gameState;
  int ticks = 0;
  const int cycle = 400 + 340 + 5100;
  for (int i = 0; i < 2 * cycle + 1; ++i) {
    runGameTick(world());
    ++ticks;
    if (world().gameState != current) {
      shown.emplace_back(current, ticks);
      current = world().gameState;
      ticks = 0;
    }
  }
  using S = GameState;
  EXPECT_EQ(shown, (std::vector<std::pair<GameState, int>>{
                       {S::Title, 400},
                       {S::HighScores, 340},
                       {S::Intro, 5100},
                       {S::Title, 400},
                       {S::HighScores, 340},
                       {S::Intro, 5100},
                   }));
  EXPECT_EQ(world().gameState, GameState::Title);
}

}  // namespace
