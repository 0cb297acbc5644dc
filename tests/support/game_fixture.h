// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A test fixture with a game of its own: a fresh surface, world, loop and commands for each test.
#pragma once

#include <gtest/gtest.h>

#include "core/game.h"

class GameTest : public ::testing::Test {
 protected:
  World& world() { return testGame.world(); }
  Surface& surface() { return testGame.surface(); }
  GameLoop& loop() { return testGame.loop(); }
  GameCommands& commands() { return testGame.commands(); }

  Game testGame;
};
