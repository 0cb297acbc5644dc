// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The introduction's tick: the zoom, pan and logo-shower windows first, then the script.
#include "screens/intro_story.h"

#include <new>

#include "screens/intro_objects.h"
#include "world/game_object.h"
#include "world/game_state.h"

namespace {

// The broadcasts gather about ZAVO, then about the neighbouring planet. Of the two random values
// the first places the logo up or down, the second across.
void logoAboutZavo(World& w) {
  const auto r1 = static_cast<int32_t>(gameRandom(w, 300));
  const auto r2 = static_cast<int32_t>(gameRandom(w, 300));
  makeObject<IntroLogo>(w, 500 + r2, r1 - 150);
}

void logoAboutNeighbour(World& w) {
  const auto r1 = static_cast<int32_t>(gameRandom(w, 300));
  const auto r2 = static_cast<int32_t>(gameRandom(w, 300));
  makeObject<IntroLogo>(w, r2 - 850, r1 - 150);
}

void zoomOut(World& w) { zoomOutStep(w.surface()); }
void panRight(World& w) { panRightStep(w.surface()); }

// Within each window (ticks strictly between the bounds) the step runs on odd ticks; the even
// ticks do nothing, and the script is not consulted.
struct EveryOtherTick {
  int32_t after;
  int32_t before;
  void (*step)(World& w);
};

// clang-format off
constexpr EveryOtherTick windows[] = {
    // after  before  step
    {640,     670,    zoomOut},         // 15 steps: the face shrinks to about 7 %
    {672,     724,    zoomOut},         // 26 steps: ZAVO from 90 times to about 0.944
    {840,     880,    panRight},        // 20 steps: ZAVO slides 400 pixels right
    {886,     926,    panRight},        // 20 steps: the neighbour slides to the centre
    {2100,    2120,   logoAboutZavo},       // 10 logos
    {2140,    2160,   logoAboutNeighbour},  // 10 logos
};
// clang-format on

}  // namespace

void introTick(World& w) {
  const int32_t t = ++w.stateTick;
  for (const EveryOtherTick& window : windows) {
    if (window.after < t && t < window.before) {
      if (t % 2 != 0) window.step(w);
      return;
    }
  }
  runScreenScript(w, introScript.data());
}
