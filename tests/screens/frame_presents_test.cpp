// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A long game played by a script, presented as the game presents it (after every tick and every
// change the player makes): the front buffer is always the whole back buffer, so the copy of only
// the changed chunks never leaves a pixel behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_control.h"
#include "screens/wave_flow.h"
#include "tests/screens/attract_fixture.h"
#include "tools/wave_scene.h"
#include "world/blast.h"
#include "world/kept_objects.h"

namespace {

class FramePresents : public AttractTest {
 protected:
  // Pixels of the front buffer that are not the back buffer's.
  int staleFrontPixels() {
    int stale = 0;
    const PixelBuffer& back = surface().backBuffer();
    surface().withFrontBuffer([&](const uint32_t* front, int width, int height) {
      if (static_cast<size_t>(width) * height != back.size()) {
        stale = -1;
        return;
      }
      for (size_t i = 0; i < back.size(); ++i) stale += front[i] != back[i];
    });
    return stale;
  }

  Point pixelOf(Point world) {
    return transformPoint(viewTransformFor(playfieldWindowSize(surface())), world);
  }

  // The scripted player's part of a tick: shots at the nearest hostile, the click on the planet
  // when the restart code waits for it, and a pause now and then.
  // Returns whether it did anything.
  bool play(int tick) {
    const int blasts = world().liveBlasts;
    if (const auto target = nearestHostileInWindow(world()); target && world().liveBlasts < 4)
      fireBlast(world(), pixelOf(*target));
    bool acted = world().liveBlasts != blasts;
    if (world().kept.clickPromptText && tick % 20 == 0) {
      clickOnWorld(world(), pixelOf({0, 0}));
      acted = true;
    }
    if ((world().gameState == GameState::Playing && tick % 700 == 0) ||
        (world().paused && tick % 700 == 30)) {
      togglePause(world());
      acted = true;
    }
    return acted;
  }

  int ticks = 0;
  int checks = 0;

  void check(const char* after) {
    ++checks;
    ASSERT_EQ(staleFrontPixels(), 0) << "after " << after << ", tick " << ticks;
  }

  // Ticks (not while paused) with the player's part before each, checked after each step.
  void playUntil(auto done, int limit) {
    for (int i = 0; i < limit && !done(); ++i, ++ticks) {
      if (play(ticks)) check("the player's part");
      if (!world().paused) tickPainting();
      check("a tick");
      if (HasFatalFailure()) return;
    }
  }
};

TEST_F(FramePresents, TheFrontBufferIsTheBackBufferAfterEveryPresent) {
  // 500-pixel rows are no whole number of 16-pixel chunks, so changed chunks run across rows.
  world().repaintPending = true;

  // The attract cycle: title, high scores and the introduction with its zooms and pans.
  playUntil([] { return false; }, 1500);
  EXPECT_EQ(world().gameState, GameState::Intro);

  // Three waves of a new game, with the restart codes clicked away.
  startGame(world(), 0, 100);
  check("New");
  playUntil([this] { return world().waveNumber > 3 || world().gameState == GameState::GameOver; }, 20000);
  EXPECT_GT(world().waveNumber, 3);

  // A late wave without a shield, lost; the name entered; back to the title.
  stopGame(world());
  check("stop");
  startGame(world(), 29, 0);
  check("restart");
  playUntil([this] { return world().gameState == GameState::GameOver; }, 5000);
  ASSERT_EQ(world().gameState, GameState::GameOver);
  playUntil([this] { return world().gameState == GameState::Title; }, 5000);
  EXPECT_EQ(world().gameState, GameState::Title);
  abandonGame(world(), GameState::HighScores);
  check("High scores");
  EXPECT_GT(checks, 5000);
}

}  // namespace
