// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The wave generator.
#include "hostiles/wave_generator.h"

#include <cmath>

#include "hostiles/course.h"
#include "hostiles/hostile_kinds.h"
#include "world/game_object.h"

Point launchPoint(int32_t degrees) {
  // 6.2832 rather than 2π: the half turn lands at (-1499, 0), and every course starts from here.
  const double angle = degrees * fullTurn / 360;
  return {fx::truncate(std::cos(angle) * launchRadius), fx::truncate(std::sin(angle) * launchRadius)};
}

void launchHostile(World& w) {
  // Both draws come first, whatever is then made, so the sequence does not depend on the kind.
  const auto k = static_cast<int32_t>(gameRandom(w, 1000));
  const auto degrees = static_cast<int32_t>(gameRandom(w, 360));
  const Point at = launchPoint(degrees);
  int kind = 0;
  while (kind < hostileKindCount && k >= w.wave.launchThresholds[kind]) ++kind;
  // k at or above the sum of the weights: nothing this time.
  if (kind < hostileKindCount) hostileKinds[kind]->make(w, at.x, at.y);
}
