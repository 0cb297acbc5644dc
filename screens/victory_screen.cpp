// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The closing screen after the last wave.
#include "screens/victory_screen.h"

#include <new>

#include "platform/game_window.h"
#include "screens/screen_style.h"
#include "screens/wave_flow.h"
#include "world/game_state.h"
#include "world/text_objects.h"

using screen::cyan;
using screen::fullSize;
using screen::halfSize;
using screen::lightRed;
using screen::white;

namespace {

// Plays the closing sequence from a table that pairs tick numbers with actions: a sound, five
// lines of fading text, then the change to the game-over state. Each call of the state function
// moves the shared tick on by one and hands the table to the script runner. The entry with tick 0
// and a null action closes the table.
void fade(World& w, int32_t segment, const char* text, uint32_t colour, int32_t y, int32_t scale,
          int32_t ticks) {
  makeObject<FadingText>(w, segment, text, colour, y, scale, ticks);
}

}  // namespace

// clang-format off
const ScreenScriptEntry victoryScript[] = {
    {5,   [](World& w) {
            w.window().playSound(SoundId::Victory);
            // Started at tick 5 for 255 ticks, this line runs out at 260; the last one, 145 + 150,
            // at 295, just before the state changes at 300.
            fade(w, segmentOf(TextSegment::Line1), "CONGRATULATIONS!", white, 400, fullSize, 255);
          }},
    {10,  [](World& w) { fade(w, segmentOf(TextSegment::Line2), "YOU'VE SUCCEEDED IN GIVING THE TIBBONS ENOUGH", cyan, -200, halfSize, 255); }},
    {15,  [](World& w) { fade(w, segmentOf(TextSegment::Line3), "TIME TO GET EVERYONE SAFELY AWAY FROM THE", cyan, -400, halfSize, 255); }},
    {20,  [](World& w) { fade(w, segmentOf(TextSegment::Line4), "DOOMED PLANET.", cyan, -600, halfSize, 255); }},
    {145, [](World& w) { fade(w, segmentOf(TextSegment::Line5), "YOU WIN.", lightRed, -800, halfSize, 150); }},
    {300, [](World& w) { enterState(w, GameState::GameOver); }},
    {0,   nullptr},
};
// clang-format on

void victoryState(World& w) {
  // Counted before the script runs, so the entries are matched against the tick now beginning.
  ++w.stateTick;
  runScreenScript(w, victoryScript);
}
