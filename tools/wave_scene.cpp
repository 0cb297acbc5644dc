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

// These functions put a world into the state a wave starts from and play it by simple rules.
// prepareSurface comes first, because it sizes the surface and builds the shapes; startWaveScene
// then replaces whatever the world held and enters the playing state. The player and the sweep
// work on the world's hostile list and act at most once per call, so the caller sets the pace.
void prepareSurface(World& w, int windowSize) {
  Surface& surface = w.surface();
  surface.resize(100 * windowSize, 100 * windowSize + 2);
  surface.setViewMatrix(viewTransformFor(windowSize));
  surface.fillBlack();
  // Built once into each surface, as the program builds it once into its own.
  if (!surface.segmentExists(segmentOf(ShapeId::Planet))) buildShapeLibrary(surface, randomOf(w));
}

void startWaveScene(World& w, int wave, uint32_t seed) {
  clearWorld(w);
  // Set after clearing and before anything is made, so that the scene starts from the given seed
  // whatever ran earlier.
  w.randomSeed = seed;
  w.score = 0;
  w.scoreChanged = false;
  createStatusLabels(w);
  makeObject<Starfield>(w);
  makeObject<Planet>(w, 0, 0);
  w.kept.shieldObject = makeObject<Shield>(w, 0, 0, 100);
  // One below the wanted wave, because the next call moves on to it: wave 1 starts from 0. The
  // parameters are loaded after that step.
  w.waveNumber = wave - 1;
  advanceWaveNumber(w);
  loadWaveParameters(w);
  enterState(w, GameState::Playing);
}

std::optional<Point> nearestHostileInWindow(World& w) {
  const GameObject* target = nullptr;
  double nearest = std::numeric_limits<double>::max();
  for (const GameObject* h = w.hostileList; h; h = h->nextInGroup) {
    const double distance = std::hypot(h->x, h->y);
    // Distance is measured from the planet at the origin, while the window test is a square: (990,
    // 990) counts, (1000, 0) does not.
    if (!h->dead && std::abs(h->x) < 1000 && std::abs(h->y) < 1000 && distance < nearest) {
      target = h;
      nearest = distance;
    }
  }
  if (!target) return std::nullopt;
  return Point{target->x, target->y};
}

bool fireAtNearestHostile(World& w) {
  if (w.liveBlasts >= 4) return false;
  const std::optional<Point> target = nearestHostileInWindow(w);
  if (!target) return false;
  makeObject<Blast>(w, target->x, target->y);
  return true;
}

bool sweepNewestHostile(World& w) {
  if (!w.hostileList) return false;
  w.hostileList->collide(nullptr);
  return true;
}
