// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Two plausible test faults that block for good: the fake window never answers the name request,
// and a wait spins for a tick that no timer posts. Run only by check_blocked_probe.cmake, which
// expects each to be ended as a failure by its time limit.
#include <gtest/gtest.h>

#include <thread>

#include "core/game_thread.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "screens/high_score_table.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_window.h"
#include "world/game_object.h"
#include "world/status_display.h"

namespace {

using BlockedWait = GameTest;

TEST_F(BlockedWait, TheNameRequestIsNeverAnswered) {
  RecordingWindow window{
      surface()};  // records the request and, unlike the screen tests' window, never answers
  surface().resize(500, 502);
  resetViewTransform(surface());
  if (!surface().shapesBuilt()) buildShapeLibrary(surface(), randomOf(world()));
  world().highScores = {};
  world().score = 1000;
  enterState(world(), GameState::GameOver);
  for (int tick = 0; tick < 25; ++tick) runGameTick(world());  // tick 20 asks for the name and waits
  FAIL() << "the game went on without the name";
}

TEST_F(BlockedWait, ASpinningWaitNeverEnds) {
  while (!world().tickEvent.isPosted()) std::this_thread::yield();
  FAIL() << "a tick came without a timer";
}

}  // namespace
