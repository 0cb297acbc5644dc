// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The introduction's script: the story's events and its lines, merged by tick into one table.
#include "screens/intro_script.h"

#include <algorithm>
#include <new>

#include "hostiles/dive_ship.h"
#include "hostiles/wave_parameters.h"
#include "render/view_transform.h"
#include "screens/intro_lines.h"
#include "screens/intro_objects.h"
#include "screens/intro_story.h"
#include "world/game_object.h"
#include "world/game_state.h"
#include "world/game_stop.h"
#include "world/kept_objects.h"
#include "world/planet.h"
#include "world/shield.h"
#include "world/status_display.h"
#include "world/text_objects.h"

namespace {

// Builds the introduction as one table of ticks and functions, put together at compile time from
// the story's events and its text lines. Each function changes the view or makes and deletes
// objects; those a later event must remove are held in the world's kept pointers. The functions
// depend on their order: an event may delete what an earlier one made or replace the view it set.
constexpr int32_t closeUpFactor = 0x5A0000;  // 90 times
constexpr int32_t neighbourOffset = -400;    // pixels: the neighbour starts where ZAVO was panned off

void showFace(World& w) { w.kept.introFace = makeObject<IntroCatFace>(w, 0, 0); }

void closeUpOfZavo(World& w) {
  // Deleted before the view changes, so the face is erased under the view it was drawn with.
  deleteKeptObject(w.kept.introFace);
  // The reset replaces the whole view, so it has to come before the scaling or the zoom would be
  // lost.
  resetViewTransform(w.surface());
  scaleViewAboutOrigin(w.surface(), closeUpFactor);
  w.kept.introPlanet = makeObject<Planet>(w, -20, -40);
}

void viewLeftOfCentre(World& w) {
  resetViewTransform(w.surface());
  moveView(w.surface(), neighbourOffset);
}

void showNeighbour(World& w) { w.kept.introNeighbour = makeObject<IntroNeighbour>(w, 0, 0); }

// Overwrites both kept pointers, so the callers first remove the planets already there.
void bothPlanets(World& w) {
  w.kept.introPlanet = makeObject<Planet>(w, 700, 0);
  w.kept.introNeighbour = makeObject<IntroNeighbour>(w, -700, 0);
}

void sideBySide(World& w) {
  deleteKeptObject(w.kept.introPlanet);
  deleteKeptObject(w.kept.introNeighbour);
  resetViewTransform(w.surface());
  bothPlanets(w);
}

void showCollector(World& w) { w.kept.introCollector = makeObject<IntroCollector>(w, -700, 200); }

// No pointer is kept, so no later event can delete a single logo.
void logoAt(World& w, int32_t x, int32_t y) { makeObject<IntroLogo>(w, x, y); }

void attackBegins(World& w) {
  clearWorld(w);
  resetViewTransform(w.surface());
  bothPlanets(w);
}

// With `speedLevel` 0 it flies east at 8 units a tick and is removed long before the field's edge.
void launchRobotShip(World& w) { w.kept.introRobotShip = makeObject<DiveShip>(w, -600, 0); }
// Each flight lasts 98 ticks, as from 2630 to 2728: 98 * 8 = 784 units, from x = -600 to about
// 184, well short of the planet at 700.
void removeRobotShip(World& w) { deleteKeptObject(w.kept.introRobotShip); }

// Centred on the planet that bothPlanets puts at (700, 0).
void raiseShield(World& w) { w.kept.shieldObject = makeObject<Shield>(w, 700, 0, 100); }

void emptyField(World& w) {
  deleteKeptObject(w.kept.shieldObject);
  deleteKeptObject(w.kept.introPlanet);
  deleteKeptObject(w.kept.introNeighbour);
}

// All lines share this function, which gets no argument and finds its line by the current tick. It
// stops at the first match, so two lines with the same tick would show the first one twice.
void showStoryLine(World& w) {
  for (const StoryLine& line : storyLines) {
    if (line.tick == w.stateTick) {
      makeObject<FadingText>(w, line.segmentId, line.text, line.colour, line.y, line.scale, line.ticksShown);
      return;
    }
  }
}

// clang-format off
constexpr ScreenScriptEntry storyEvents[] = {
    {1,    resetWorld},
    {2,    showFace},
    {670,  closeUpOfZavo},
    {882,  [](World& w) { deleteKeptObject(w.kept.introPlanet); }},
    {883,  viewLeftOfCentre},
    {884,  showNeighbour},
    {1135, sideBySide},
    {1250, showCollector},
    // A trail of broadcasts from ZAVO to the neighbouring planet.
    {2121, [](World& w) { logoAt(w, 400, 0); }},
    {2125, [](World& w) { logoAt(w, 100, 50); }},
    {2129, [](World& w) { logoAt(w, -200, 100); }},
    {2133, [](World& w) { logoAt(w, -500, 150); }},
    {2137, [](World& w) { logoAt(w, -700, 100); }},
    {2458, attackBegins},
    {2630, launchRobotShip},
    {2728, removeRobotShip},
    {2730, launchRobotShip},
    {2828, removeRobotShip},
    {2830, launchRobotShip},
    {2928, removeRobotShip},
    {2965, raiseShield},
    {3530, emptyField},
    {introLength, [](World& w) { enterState(w, GameState::Title); }},
};
// clang-format on

constexpr std::array<ScreenScriptEntry, introScriptLength + 1> mergedScript() {
  std::array<ScreenScriptEntry, introScriptLength + 1> script{};
  std::size_t n = 0;
  for (const ScreenScriptEntry& event : storyEvents) script[n++] = event;
  for (const StoryLine& line : storyLines) script[n++] = {line.tick, showStoryLine};
  // The sort leaves out the last slot, kept for the end mark. It is not stable, so an event and a
  // line on the same tick may run in either order.
  std::sort(script.begin(), script.begin() + introScriptLength,
            [](const ScreenScriptEntry& a, const ScreenScriptEntry& b) { return a.tick < b.tick; });
  // The null function marks the end; its tick of 0 would have sorted to the front.
  script[introScriptLength] = {0, nullptr};
  return script;
}

// With too few entries, empty ones with tick 0 would sort to the front; one too many would land in
// the last slot and be overwritten by the end mark.
static_assert(std::size(storyEvents) + std::size(storyLines) == introScriptLength);

}  // namespace

// constinit makes the build fail if the merge cannot be done at compile time, so the table is
// ready before any code runs.
constinit const std::array<ScreenScriptEntry, introScriptLength + 1> introScript = mergedScript();
