// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The deletion of a world's objects with the world.
#include "world/world.h"

#include "render/surface.h"
#include "world/game_object.h"

World::~World() { clearWorld(*this); }

GameWindow& World::window() const { return surface_->window(); }
