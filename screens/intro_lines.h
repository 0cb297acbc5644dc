// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The lines of the introduction story: when each is shown, where, for how long, and what it says.
#pragma once

#include <cstdint>

#include "screens/screen_style.h"
#include "world/text_objects.h"

// One row of the story's text. mergedScript() turns each row into a script entry that carries only
// the tick and the shared action showStoryLine(), which finds the row again by that tick and makes
// a FadingText from the other fields. Adding or removing a row therefore also means changing
// `introScriptLength`, which a static_assert compares with the number of events and rows together.
struct StoryLine {
  // Must be unique, because showStoryLine() stops at the first row with the current tick. It must
  // also lie outside the zoom, pan and logo windows of introTick(), which returns there before it
  // runs the script: a row at tick 850, between 840 and 880, would never be shown. The bounds
  // themselves are free, as both comparisons are strict. Rows of one paragraph start 5 ticks
  // apart, such as 1260, 1265 and 1270.
  int32_t tick;
  // The segment the text is built in. A row's place within its paragraph picks it, so the next
  // paragraph takes the same segments again once the earlier rows have gone.
  int32_t segmentId;
  // The height in world units; a row has no x of its own. Successive rows of a paragraph go down
  // by 200, as in 700, 500, 300 and 100 for the four-row ones. Rows shown with a picture are
  // placed above or below it, at 300 and up or -300 and down.
  int32_t y;
  // Together with `tick` this decides when the segment is free again. The row at 1770 with 155
  // ticks runs to 1925, and the next one on the same segment starts at 1935. That gap of 10 ticks
  // is the smallest in the table, so a longer time here may mean moving the rows that follow.
  int32_t ticksShown;
  // Cyan is the narration; light red marks the two spoken words, HELLO and MEOW.
  uint32_t colour;
  int32_t scale;
  // Points at a string literal, so it stays valid for the whole run. The letters are capitals, as
  // in the other texts the screens draw.
  const char* text;
};

namespace story {

using screen::cyan;
using screen::lightRed;
// Only the opening row uses the full size; the longer rows after it are drawn at half size.
inline constexpr int32_t full = screen::fullSize;
inline constexpr int32_t half = screen::halfSize;
// The incoming-wave screen builds its announcement in this same segment, so the story's rows and
// that text must not be alive together.
inline constexpr int32_t line1 = segmentOf(TextSegment::Line1);
inline constexpr int32_t line2 = segmentOf(TextSegment::Line2);
inline constexpr int32_t line3 = segmentOf(TextSegment::Line3);
// Needed only by the two paragraphs of four rows, at ticks 3565 and 4735.
inline constexpr int32_t line4 = segmentOf(TextSegment::Line4);
inline constexpr int32_t line5 = segmentOf(TextSegment::Line5);

}  // namespace story

// Lines alive together never share a segment id: a new line rebuilds its segment, and the old
// line's destructor would delete it again.
// clang-format off
inline constexpr StoryLine storyLines[] = {
    // tick  segment       y     shown colour           scale        text
    {20,     story::line1, 400,  95,   story::cyan,     story::full, "THIS IS A TIBBON."},
    {50,     story::line2, -300, 155,  story::cyan,     story::half, "WELL, THE HEAD OF ONE, ANYWAY."},
    {55,     story::line3, -500, 155,  story::cyan,     story::half, "THE REST WOULD NOT FIT ON THE SCREEN."},
    {220,    story::line1, 500,  155,  story::cyan,     story::half, "TIBBONS ARE INTELLIGENT, FRIENDLY CAT-PEOPLE."},
    {225,    story::line2, 300,  155,  story::cyan,     story::half, "WHEN THEY MEET SOMEONE, THEY SAY:"},
    {300,    story::line3, -300, 95,   story::lightRed, story::half, "HELLO"},
    {400,    story::line1, 500,  155,  story::cyan,     story::half, "BUT TO SOMEONE WHO DOES NOT KNOW THEIR LANGUAGE,"},
    {405,    story::line2, 300,  155,  story::cyan,     story::half, "IT JUST SOUNDS LIKE..."},
    {500,    story::line3, -300, 95,   story::lightRed, story::half, "MEOW"},
    {730,    story::line1, 500,  105,  story::cyan,     story::half, "THIS IS THE PLANET ZAVO,"},
    {735,    story::line2, 300,  105,  story::cyan,     story::half, "WHERE THE TIBBONS LIVE."},
    {930,    story::line1, 300,  105,  story::cyan,     story::half, "THIS IS THE NEIGHBOURING PLANET."},
    {935,    story::line2, -300, 155,  story::cyan,     story::half, "A RACE OF INTELLIGENT DOG-PEOPLE"},
    {940,    story::line3, -500, 155,  story::cyan,     story::half, "LIVES THERE."},
    {1140,   story::line1, 500,  105,  story::cyan,     story::half, "UNTIL RECENTLY NEITHER RACE KNEW OF THE OTHER."},
    {1260,   story::line1, -300, 155,  story::cyan,     story::half, "THE TROUBLE BEGAN WHEN THE DOG-PEOPLE BUILT"},
    {1265,   story::line2, -500, 155,  story::cyan,     story::half, "A HUGE SOLAR COLLECTOR TO HARNESS"},
    {1270,   story::line3, -700, 155,  story::cyan,     story::half, "THE ENERGY OF THEIR SUN."},
    {1430,   story::line1, -300, 155,  story::cyan,     story::half, "BUT A TINY FLOATING-POINT ERROR"},
    {1435,   story::line2, -500, 155,  story::cyan,     story::half, "IN ITS AIMING PROGRAM MADE IT"},
    {1440,   story::line3, -700, 155,  story::cyan,     story::half, "JUST MISS THEIR SUN..."},
    {1600,   story::line1, -300, 155,  story::cyan,     story::half, "...AND POINT AT ZAVO INSTEAD,"},
    {1605,   story::line2, -500, 155,  story::cyan,     story::half, "BY PURE COINCIDENCE."},
    {1770,   story::line1, -300, 155,  story::cyan,     story::half, "THIS DID NOT TROUBLE THE TIBBONS AT ALL,"},
    {1775,   story::line2, -500, 155,  story::cyan,     story::half, "SINCE THEY NEVER KNEW ABOUT IT."},
    {1935,   story::line1, -300, 155,  story::cyan,     story::half, "BUT THE COLLECTOR PICKED UP ALL THE"},
    {1940,   story::line2, -500, 155,  story::cyan,     story::half, "TIBBONS' OLD TELEVISION AND RADIO"},
    {1945,   story::line3, -700, 155,  story::cyan,     story::half, "BROADCASTS..."},
    {2165,   story::line1, -300, 105,  story::cyan,     story::half, "...AND FOCUSED THEM ALL ON THE DOG-PEOPLE."},
    {2280,   story::line1, -300, 155,  story::cyan,     story::half, "THE DOG-PEOPLE COULD NOT BEAR IT"},
    {2285,   story::line2, -500, 155,  story::cyan,     story::half, "AND WENT MAD BEFORE THEY COULD"},
    {2290,   story::line3, -700, 155,  story::cyan,     story::half, "SWITCH THE COLLECTOR OFF."},
    {2460,   story::line1, -300, 155,  story::cyan,     story::half, "IN THEIR MADNESS THE DOG-PEOPLE HAVE BEGUN"},
    {2465,   story::line2, -500, 155,  story::cyan,     story::half, "AN ALL-OUT ATTACK ON THE TIBBONS."},
    {2635,   story::line1, -300, 155,  story::cyan,     story::half, "THEY LAUNCH WAVE AFTER WAVE OF ROBOT SHIPS"},
    {2640,   story::line2, -500, 155,  story::cyan,     story::half, "TO DESTROY ZAVO."},
    {2800,   story::line1, -300, 155,  story::cyan,     story::half, "THE TIBBONS HAVE SEEN THE WAVES COMING,"},
    {2805,   story::line2, -500, 155,  story::cyan,     story::half, "BUT THEY CANNOT STOP THEM ALL."},
    {2980,   story::line1, -300, 155,  story::cyan,     story::half, "THEY HAVE PUT A SHIELD AROUND THEIR PLANET,"},
    {2985,   story::line2, -500, 155,  story::cyan,     story::half, "BUT IT IS NOT STRONG AND"},
    {2990,   story::line3, -700, 155,  story::cyan,     story::half, "CANNOT TAKE MANY HITS."},
    {3155,   story::line1, -300, 155,  story::cyan,     story::half, "SO THEY ARE BUILDING SHIPS TO ESCAPE IN,"},
    {3160,   story::line2, -500, 155,  story::cyan,     story::half, "BUT THAT TAKES TIME."},
    {3320,   story::line1, -300, 155,  story::cyan,     story::half, "SHOOTING THE ROBOT SHIPS BEFORE THEY REACH"},
    {3325,   story::line2, -500, 155,  story::cyan,     story::half, "THE PLANET AND ITS SHIELD BUYS THE TIBBONS"},
    {3330,   story::line3, -700, 155,  story::cyan,     story::half, "THE TIME THEY NEED TO GET AWAY."},
    {3550,   story::line1, 700,  255,  story::cyan,     story::half, "TO SHOOT, POINT WITH THE MOUSE AND CLICK BUTTON 1."},
    {3555,   story::line2, 500,  255,  story::cyan,     story::half, "THE EXPANDING RED CIRCLE IS THE BLAST."},
    {3560,   story::line3, 300,  255,  story::cyan,     story::half, "THE LONGER IT TOUCHES A HOSTILE SHIP,"},
    {3565,   story::line4, 100,  255,  story::cyan,     story::half, "THE MORE DAMAGE IT DOES."},
    {3830,   story::line1, 700,  205,  story::cyan,     story::half, "THERE ARE SEVERAL KINDS OF HOSTILE OBJECTS,"},
    {3835,   story::line2, 500,  205,  story::cyan,     story::half, "ASTEROIDS AMONG THEM, EACH LOOKING AND"},
    {3840,   story::line3, 300,  205,  story::cyan,     story::half, "BEHAVING DIFFERENTLY."},
    {4060,   story::line1, 700,  205,  story::cyan,     story::half, "ONCE THE SHIELD IS GONE,"},
    {4065,   story::line2, 500,  205,  story::cyan,     story::half, "THE NEXT HIT DESTROYS THE PLANET"},
    {4070,   story::line3, 300,  205,  story::cyan,     story::half, "AND ENDS THE GAME."},
    {4280,   story::line1, 700,  205,  story::cyan,     story::half, "TIBBONS WHO HAVE ALREADY ESCAPED"},
    {4285,   story::line2, 500,  205,  story::cyan,     story::half, "SEND BACK ENERGY PACKS THAT RESTORE"},
    {4290,   story::line3, 300,  205,  story::cyan,     story::half, "SOME OF THE SHIELD."},
    {4500,   story::line1, 700,  205,  story::cyan,     story::half, "AN ENERGY PACK LOOKS LIKE A CAT'S HEAD."},
    {4505,   story::line2, 500,  205,  story::cyan,     story::half, "SHOOT IT TO RELEASE ITS ENERGY"},
    {4510,   story::line3, 300,  205,  story::cyan,     story::half, "INTO THE SHIELD."},
    {4720,   story::line1, 700,  255,  story::cyan,     story::half, "AFTER EACH WAVE YOU ARE GIVEN A RESTART CODE"},
    {4725,   story::line2, 500,  255,  story::cyan,     story::half, "THAT RESTARTS THE GAME FROM THAT POINT,"},
    {4730,   story::line3, 300,  255,  story::cyan,     story::half, "WITHOUT THE SCORE. WRITE THE CODES DOWN,"},
    {4735,   story::line4, 100,  255,  story::cyan,     story::half, "ABOVE ALL AT THE HIGHER WAVES."},
};
// clang-format on
