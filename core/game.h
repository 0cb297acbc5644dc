// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game's one object graph: the surface it is drawn on, its world, its thread and timer, and
// the commands the window reaches it by, each handed what it needs.
#pragma once

#include "core/game_control.h"
#include "core/game_thread.h"
#include "render/surface.h"
#include "world/world.h"

// Made in this order and so destroyed in the reverse one: the world's objects erase themselves on
// a surface that is still there, and nothing outlives what it was handed.
class Game {
 public:
  Game() = default;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Surface& surface() { return surface_; }
  World& world() { return world_; }
  GameLoop& loop() { return loop_; }
  GameCommands& commands() { return control_; }

 private:
  Surface surface_;
  World world_{surface_};
  GameLoop loop_;
  GameControl control_{world_};
};
