// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Setting up a wave scene and the scripted player.
#include "tools/wave_scene.h"

#include <cmath>
#include <limits>

#include "core/game_thread.h"
#include "hostiles/wave_parameters.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "world/blast.h"
#include "world/game_object.h"
#include "world/kept_objects.h"
#include "world/planet.h"
#include "world/shield.h"
#include "world/starfield.h"
#include "world/status_display.h"

void prepareSurface(int windowSize) {
  Surface& surface = gameSurface();
  surface.resize(100 * windowSize, 100 * windowSize + 2);
  surface.setViewMatrix(viewTransformFor(windowSize));
  surface.fillBlack();
  if (!shapesBuilt) buildShapeLibrary(gameSurface(), randomOf(world()));
}

void startWaveScene(int wave, uint32_t seed) {
  clearWorld(world());
  world().randomSeed = seed;
  world().score = 0;
  world().scoreChanged = false;
  createStatusLabels(world());
  makeObject<Starfield>(world());
  makeObject<Planet>(world(), 0, 0);
  world().kept.shieldObject = makeObject<Shield>(world(), 0, 0, 100);
  world().waveNumber = wave - 1;
  advanceWaveNumber(world());
  loadWaveParameters(world());
  enterState(world(), GameState::Playing);
}

std::optional<Point> nearestHostileInWindow() {
  const GameObject* target = nullptr;
  double nearest = std::numeric_limits<double>::max();
  for (const GameObject* h = world().hostileList; h; h = h->nextInGroup) {
    const double distance = std::hypot(h->x, h->y);
    if (!h->dead && std::abs(h->x) < 1000 && std::abs(h->y) < 1000 && distance < nearest) {
      target = h;
      nearest = distance;
    }
  }
  if (!target) return std::nullopt;
  return Point{target->x, target->y};
}

bool fireAtNearestHostile() {
  if (world().liveBlasts >= 4) return false;
  const std::optional<Point> target = nearestHostileInWindow();
  if (!target) return false;
  makeObject<Blast>(world(), target->x, target->y);
  return true;
}

bool sweepNewestHostile() {
  if (!world().hostileList) return false;
  world().hostileList->collide(nullptr);
  return true;
}
