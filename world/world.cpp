// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The current world and the deletion of a world's objects.
#include "world/world.h"

#include "render/surface.h"
#include "world/game_object.h"

namespace {

// The one mutable global the world needs: which world is current. The program's own world is
// never destroyed, since its objects would erase themselves on a surface already gone at exit.
World* currentWorld = new World();  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

World& world() { return *currentWorld; }

World::World() : surface_(&gameSurface()) {}

World::~World() { clearWorld(*this); }

ScopedWorld::ScopedWorld(World& w) : previous_(currentWorld) { currentWorld = &w; }

ScopedWorld::~ScopedWorld() { currentWorld = previous_; }
