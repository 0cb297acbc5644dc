// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The repaint: a held game is drawn by the window itself; every paint asks the next tick
// for a full repaint.
#include <QCoreApplication>

#include "core/game_thread.h"
#include "platform/game_window.h"
#include "tests/shell/shell_fixture.h"
#include "world/game_object.h"

namespace {

using PaintTest = ShellTest;

TEST_F(PaintTest, WhileHeldTheWindowDrawsTheFrozenSceneOnce) {
  ProbeObject scene(world());
  addToObjectList(&scene);
  ASSERT_TRUE(holdGame(world()));
  world().repaintPending = false;
  // Two invalidations before the loop runs make one paint, as merged update regions did.
  surface().window().invalidate();
  surface().window().invalidate();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(scene.draws, 1);
  EXPECT_TRUE(world().repaintPending);
  releaseGame(world());
}

TEST_F(PaintTest, WhenNotHeldOnlyTheNextTickRepaints) {
  ProbeObject scene(world());
  addToObjectList(&scene);
  world().repaintPending = false;
  surface().window().invalidate();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(scene.draws, 0);
  EXPECT_TRUE(world().repaintPending);
}

TEST_F(PaintTest, APaintAfterTheLastOneHasBeenTakenIsPaintedAgain) {
  ProbeObject scene(world());
  addToObjectList(&scene);
  ASSERT_TRUE(holdGame(world()));
  for (int paint = 1; paint <= 2; ++paint) {
    surface().window().invalidate();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(scene.draws, paint);
  }
  releaseGame(world());
}

}  // namespace
