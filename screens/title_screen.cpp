// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The title screen's script and its show hostiles.
#include "screens/title_screen.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <new>

#include "hostiles/dive_ship.h"
#include "hostiles/sniper.h"
#include "hostiles/strafer.h"
#include "hostiles/swoop_ship.h"
#include "hostiles/wave_generator.h"
#include "hostiles/wave_parameters.h"
#include "platform/game_window.h"
#include "render/fixed_point.h"
#include "screens/screen_style.h"
#include "world/game_object.h"
#include "world/game_state.h"
#include "world/game_stop.h"
#include "world/text_objects.h"

using screen::halfSize;
using screen::white;

namespace {

constexpr unsigned versionMajor = 1;
constexpr unsigned versionMinor = 0;
constexpr char versionSuffix = ' ';  // a release letter would stand here; this release has none

constexpr int32_t showFireChance = 20;

constexpr uint32_t red = 0xFF0000;
constexpr uint32_t yellowGreen = 0xBFFF00;
constexpr uint32_t skyBlue = 0x3FBFFF;

constexpr int32_t doubleSize = 0x20000;

// The show hostiles by the kind drawn for them; the firing kinds fire at the title's own rate.
// clang-format off
constexpr void (*showKinds[])(World& w, int32_t x, int32_t y) = {
    [](World& w, int32_t x, int32_t y) { makeObject<DiveShip>(w, x, y); },
    [](World& w, int32_t x, int32_t y) { makeObject<Sniper>(w, x, y); },
    [](World& w, int32_t x, int32_t y) { makeObject<Strafer>(w, x, y, showFireChance); },
    [](World& w, int32_t x, int32_t y) { makeObject<SwoopShip>(w, x, y, showFireChance); },
};
// clang-format on

void fade(World& w, int32_t segment, const char* text, uint32_t colour, int32_t y, int32_t scale,
          int32_t ticks) {
  makeObject<FadingText>(w, segment, text, colour, y, scale, ticks);
}

void clearForTitle(World& w) {
  // The game thread already holds the mutex; taking it again is allowed to its owner.
  stopGame(w);
  w.window().enablePause(false);
  w.wave.speedLevel = titleSpeedLevel;
}

void showName(World& w) {
  fade(w, segmentOf(TextSegment::Line1), "TIBBON", white, 0, doubleSize, 350);
  w.window().playSound(SoundId::Title);
}

}  // namespace

std::string versionText() {
  char text[32];
  std::snprintf(text, sizeof text, "VERSION %u.%2.2u%c", versionMajor, versionMinor, versionSuffix);
  return text;
}

void launchShowHostile(World& w) {
  // From the launch circle the waves use; the angle is drawn before the kind.
  const Point at = launchPoint(static_cast<int32_t>(gameRandom(w, 360)));
  showKinds[gameRandom(w, std::size(showKinds))](w, at.x, at.y);
}

// clang-format off
const ScreenScriptEntry titleScript[] = {
    {1,   clearForTitle},
    {10,  showName},
    {20,  [](World& w) { fade(w, segmentOf(TextSegment::Line2), "AN ARCADE-STYLE ACTION GAME", red, -150, halfSize, 330); }},
    {30,  [](World& w) { fade(w, segmentOf(TextSegment::Line5), versionText().c_str(), yellowGreen, -400, halfSize, 310); }},
    {40,  [](World& w) { fade(w, segmentOf(TextSegment::Line3), "BY QUENMAR DEVELOPMENT", skyBlue, -900, halfSize, 290); }},
    {50,  launchShowHostile},
    {100, launchShowHostile},
    {150, launchShowHostile},
    {titleScreenTicks, [](World& w) { enterState(w, GameState::HighScores); }},
    {0,   nullptr},
};
// clang-format on

void titleState(World& w) {
  ++w.stateTick;
  runScreenScript(w, titleScript);
}
