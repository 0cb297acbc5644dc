// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The lines of the introduction story: when each is shown, where, for how long, and what it says.
#pragma once

#include <cstdint>

#include "screens/screen_style.h"

struct StoryLine {
  int32_t tick;
  int32_t segmentId;
  int32_t y;
  int32_t ticksShown;
  uint32_t colour;
  int32_t scale;
  const char* text;
};

namespace story {

using screen::cyan;
using screen::lightRed;
inline constexpr int32_t full = screen::fullSize;
inline constexpr int32_t half = screen::halfSize;

}  // namespace story

// Lines alive together never share a segment id: a new line rebuilds its segment, and the old
// line's destructor would delete it again.
// clang-format off
inline constexpr StoryLine storyLines[] = {
    // tick  segment  y     shown  colour           scale        text
    {20,     111,     400,  95,    story::cyan,     story::full, "THIS IS A TIBBON."},
    {50,     112,    -300,  155,   story::cyan,     story::half, "WELL, THE HEAD OF ONE, ANYWAY."},
    {55,     113,    -500,  155,   story::cyan,     story::half, "THE REST WOULD NOT FIT ON THE SCREEN."},
    {220,    111,     500,  155,   story::cyan,     story::half, "TIBBONS ARE INTELLIGENT, FRIENDLY CAT-PEOPLE."},
    {225,    112,     300,  155,   story::cyan,     story::half, "WHEN THEY MEET SOMEONE, THEY SAY:"},
    {300,    113,    -300,  95,    story::lightRed, story::half, "HELLO"},
    {400,    111,     500,  155,   story::cyan,     story::half, "BUT TO SOMEONE WHO DOES NOT KNOW THEIR LANGUAGE,"},
    {405,    112,     300,  155,   story::cyan,     story::half, "IT JUST SOUNDS LIKE..."},
    {500,    113,    -300,  95,    story::lightRed, story::half, "MEOW"},
    {730,    111,     500,  105,   story::cyan,     story::half, "THIS IS THE PLANET ZAVO,"},
    {735,    112,     300,  105,   story::cyan,     story::half, "WHERE THE TIBBONS LIVE."},
    {930,    111,     300,  105,   story::cyan,     story::half, "THIS IS THE NEIGHBOURING PLANET."},
    {935,    112,    -300,  155,   story::cyan,     story::half, "A RACE OF INTELLIGENT DOG-PEOPLE"},
    {940,    113,    -500,  155,   story::cyan,     story::half, "LIVES THERE."},
    {1140,   111,     500,  105,   story::cyan,     story::half, "UNTIL RECENTLY NEITHER RACE KNEW OF THE OTHER."},
    {1260,   111,    -300,  155,   story::cyan,     story::half, "THE TROUBLE BEGAN WHEN THE DOG-PEOPLE BUILT"},
    {1265,   112,    -500,  155,   story::cyan,     story::half, "A HUGE SOLAR COLLECTOR TO HARNESS"},
    {1270,   113,    -700,  155,   story::cyan,     story::half, "THE ENERGY OF THEIR SUN."},
    {1430,   111,    -300,  155,   story::cyan,     story::half, "BUT A TINY FLOATING-POINT ERROR"},
    {1435,   112,    -500,  155,   story::cyan,     story::half, "IN ITS AIMING PROGRAM MADE IT"},
    {1440,   113,    -700,  155,   story::cyan,     story::half, "JUST MISS THEIR SUN..."},
    {1600,   111,    -300,  155,   story::cyan,     story::half, "...AND POINT AT ZAVO INSTEAD,"},
    {1605,   112,    -500,  155,   story::cyan,     story::half, "BY PURE COINCIDENCE."},
    {1770,   111,    -300,  155,   story::cyan,     story::half, "THIS DID NOT TROUBLE THE TIBBONS AT ALL,"},
    {1775,   112,    -500,  155,   story::cyan,     story::half, "SINCE THEY NEVER KNEW ABOUT IT."},
    {1935,   111,    -300,  155,   story::cyan,     story::half, "BUT THE COLLECTOR PICKED UP ALL THE"},
    {1940,   112,    -500,  155,   story::cyan,     story::half, "TIBBONS' OLD TELEVISION AND RADIO"},
    {1945,   113,    -700,  155,   story::cyan,     story::half, "BROADCASTS..."},
    {2165,   111,    -300,  105,   story::cyan,     story::half, "...AND FOCUSED THEM ALL ON THE DOG-PEOPLE."},
    {2280,   111,    -300,  155,   story::cyan,     story::half, "THE DOG-PEOPLE COULD NOT BEAR IT"},
    {2285,   112,    -500,  155,   story::cyan,     story::half, "AND WENT MAD BEFORE THEY COULD"},
    {2290,   113,    -700,  155,   story::cyan,     story::half, "SWITCH THE COLLECTOR OFF."},
    {2460,   111,    -300,  155,   story::cyan,     story::half, "IN THEIR MADNESS THE DOG-PEOPLE HAVE BEGUN"},
    {2465,   112,    -500,  155,   story::cyan,     story::half, "AN ALL-OUT ATTACK ON THE TIBBONS."},
    {2635,   111,    -300,  155,   story::cyan,     story::half, "THEY LAUNCH WAVE AFTER WAVE OF ROBOT SHIPS"},
    {2640,   112,    -500,  155,   story::cyan,     story::half, "TO DESTROY ZAVO."},
    {2800,   111,    -300,  155,   story::cyan,     story::half, "THE TIBBONS HAVE SEEN THE WAVES COMING,"},
    {2805,   112,    -500,  155,   story::cyan,     story::half, "BUT THEY CANNOT STOP THEM ALL."},
    {2980,   111,    -300,  155,   story::cyan,     story::half, "THEY HAVE PUT A SHIELD AROUND THEIR PLANET,"},
    {2985,   112,    -500,  155,   story::cyan,     story::half, "BUT IT IS NOT STRONG AND"},
    {2990,   113,    -700,  155,   story::cyan,     story::half, "CANNOT TAKE MANY HITS."},
    {3155,   111,    -300,  155,   story::cyan,     story::half, "SO THEY ARE BUILDING SHIPS TO ESCAPE IN,"},
    {3160,   112,    -500,  155,   story::cyan,     story::half, "BUT THAT TAKES TIME."},
    {3320,   111,    -300,  155,   story::cyan,     story::half, "SHOOTING THE ROBOT SHIPS BEFORE THEY REACH"},
    {3325,   112,    -500,  155,   story::cyan,     story::half, "THE PLANET AND ITS SHIELD BUYS THE TIBBONS"},
    {3330,   113,    -700,  155,   story::cyan,     story::half, "THE TIME THEY NEED TO GET AWAY."},
    {3550,   111,     700,  255,   story::cyan,     story::half, "TO SHOOT, POINT WITH THE MOUSE AND CLICK BUTTON 1."},
    {3555,   112,     500,  255,   story::cyan,     story::half, "THE EXPANDING RED CIRCLE IS THE BLAST."},
    {3560,   113,     300,  255,   story::cyan,     story::half, "THE LONGER IT TOUCHES A HOSTILE SHIP,"},
    {3565,   114,     100,  255,   story::cyan,     story::half, "THE MORE DAMAGE IT DOES."},
    {3830,   111,     700,  205,   story::cyan,     story::half, "THERE ARE SEVERAL KINDS OF HOSTILE OBJECTS,"},
    {3835,   112,     500,  205,   story::cyan,     story::half, "ASTEROIDS AMONG THEM, EACH LOOKING AND"},
    {3840,   113,     300,  205,   story::cyan,     story::half, "BEHAVING DIFFERENTLY."},
    {4060,   111,     700,  205,   story::cyan,     story::half, "ONCE THE SHIELD IS GONE,"},
    {4065,   112,     500,  205,   story::cyan,     story::half, "THE NEXT HIT DESTROYS THE PLANET"},
    {4070,   113,     300,  205,   story::cyan,     story::half, "AND ENDS THE GAME."},
    {4280,   111,     700,  205,   story::cyan,     story::half, "TIBBONS WHO HAVE ALREADY ESCAPED"},
    {4285,   112,     500,  205,   story::cyan,     story::half, "SEND BACK ENERGY PACKS THAT RESTORE"},
    {4290,   113,     300,  205,   story::cyan,     story::half, "SOME OF THE SHIELD."},
    {4500,   111,     700,  205,   story::cyan,     story::half, "AN ENERGY PACK LOOKS LIKE A CAT'S HEAD."},
    {4505,   112,     500,  205,   story::cyan,     story::half, "SHOOT IT TO RELEASE ITS ENERGY"},
    {4510,   113,     300,  205,   story::cyan,     story::half, "INTO THE SHIELD."},
    {4720,   111,     700,  255,   story::cyan,     story::half, "AFTER EACH WAVE YOU ARE GIVEN A RESTART CODE"},
    {4725,   112,     500,  255,   story::cyan,     story::half, "THAT RESTARTS THE GAME FROM THAT POINT,"},
    {4730,   113,     300,  255,   story::cyan,     story::half, "WITHOUT THE SCORE. WRITE THE CODES DOWN,"},
    {4735,   114,     100,  255,   story::cyan,     story::half, "ABOVE ALL AT THE HIGHER WAVES."},
};
// clang-format on
