// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The stroke font's glyph records, one a line: advance, then each stroke as its point count and
// its (x, y) points in glyph units, ended by 0.
#include "world/stroke_font.h"

// clang-format off
namespace {

// Gaps of 5 units where one stroke runs up to another are deliberate: under exclusive-or a pixel
// that two strokes share would vanish.
constexpr int32_t glyphSpace[]      = { 60, 0};
// Records have to be read by their counts, since 0 is also a coordinate: 70 is the advance, 5
// announces five points (ten numbers) for the upper box, the next 5 the lower box, 2 the slanting
// line, and the 0 where a count is due ends the record. A count off by one makes a reader take
// coordinates for counts.
constexpr int32_t glyphPercent[]    = { 70, 5, 0,70, 10,70, 10,60, 0,60, 0,70,   5, 30,20, 40,20, 40,10, 30,10, 30,20,   2, 0,10, 40,70,   0};
// The fifth point closes the box and the sixth runs on from it as the tail, so both are one
// stroke.
constexpr int32_t glyphApostrophe[] = { 60, 6, 30,70, 20,70, 20,80, 30,80, 30,70, 25,65,   0};
constexpr int32_t glyphLeftParen[]  = { 60, 4, 30,80, 20,70, 20,10, 30,0,   0};
constexpr int32_t glyphRightParen[] = { 60, 4, 20,80, 30,70, 30,10, 20,0,   0};
// The tail stops at the baseline, y 0: every record here keeps y between 0 and 80.
constexpr int32_t glyphComma[]      = { 60, 3, 20,20, 20,10, 15,0,   0};
constexpr int32_t glyphHyphen[]     = { 60, 2, 0,40, 50,40,   0};
constexpr int32_t glyphFullStop[]   = { 60, 5, 20,15, 30,15, 30,5, 20,5, 20,15,   0};
// A closed outline repeats its first point as its last, here 0,10. The advance of 70 less the 40
// units of width leaves 30 before the next character, as in the digits 2 to 9.
constexpr int32_t glyphDigit0[]     = { 70, 9, 0,10, 0,70, 10,80, 30,80, 40,70, 40,10, 30,0, 10,0, 0,10,   0};
// Narrower than the other digits: 11 advances 80 units where 00 advances 140, so a number's width
// changes with its digits.
constexpr int32_t glyphDigit1[]     = { 40, 3, 10,70, 20,80, 20,0,   0};
constexpr int32_t glyphDigit2[]     = { 70, 7, 0,70, 10,80, 30,80, 40,70, 40,50, 0,0, 40,0,   0};
constexpr int32_t glyphDigit3[]     = { 70, 11, 0,10, 10,0, 30,0, 40,10, 40,30, 30,40, 40,50, 40,70, 30,80, 10,80, 0,70,   2, 10,40, 30,40,   0};
constexpr int32_t glyphDigit4[]     = { 70, 4, 30,0, 30,80, 0,40, 40,40,   0};
constexpr int32_t glyphDigit5[]     = { 70, 9, 0,10, 10,0, 30,0, 40,10, 40,40, 30,50, 0,50, 0,80, 40,80,   0};
constexpr int32_t glyphDigit6[]     = { 70, 12, 0,30, 10,40, 30,40, 40,30, 40,10, 30,0, 10,0, 0,10, 0,70, 10,80, 30,80, 40,70,   0};
constexpr int32_t glyphDigit7[]     = { 70, 3, 10,0, 40,80, 0,80,   0};
// One stroke of sixteen points makes both loops. It starts at 15,40, short of the corner at 10,40
// that it passes later, and ends at 35,35, short of the corner at 30,40.
constexpr int32_t glyphDigit8[]     = { 70, 16, 15,40, 30,40, 40,50, 40,70, 30,80, 10,80, 0,70, 0,50, 10,40, 0,30, 0,10, 10,0, 30,0, 40,10, 40,30, 35,35,   0};
constexpr int32_t glyphDigit9[]     = { 70, 12, 0,10, 10,0, 30,0, 40,10, 40,70, 30,80, 10,80, 0,70, 0,50, 10,40, 30,40, 40,50,   0};
// The lower dot has the full stop's own points; the upper one is the same box 40 units higher.
constexpr int32_t glyphColon[]      = { 60, 5, 20,15, 30,15, 30,5, 20,5, 20,15,   5, 20,55, 30,55, 30,45, 20,45, 20,55,   0};
constexpr int32_t glyphQuestion[]   = { 70, 6, 10,60, 10,80, 50,80, 50,60, 30,45, 30,30,   5, 25,15, 35,15, 35,5, 25,5, 25,15,   0};
constexpr int32_t glyphLetterA[]    = { 90, 3, 0,0, 30,80, 60,0,   2, 20,40, 40,40,   0};
constexpr int32_t glyphLetterB[]    = { 80, 11, 0,40, 40,40, 50,50, 50,70, 40,80, 0,80, 0,0, 40,0, 50,10, 50,30, 40,40,   0};
constexpr int32_t glyphLetterC[]    = { 80, 8, 50,10, 40,0, 10,0, 0,10, 0,70, 10,80, 40,80, 50,70,   0};
constexpr int32_t glyphLetterD[]    = { 80, 7, 0,0, 0,80, 30,80, 50,60, 50,20, 30,0, 0,0,   0};
// The stem stands at x 0, so the middle bar starts at 5, as it does in F.
constexpr int32_t glyphLetterE[]    = { 70, 4, 40,0, 0,0, 0,80, 40,80,   2, 5,40, 20,40,   0};
constexpr int32_t glyphLetterF[]    = { 70, 3, 0,0, 0,80, 40,80,   2, 5,40, 20,40,   0};
constexpr int32_t glyphLetterG[]    = { 80, 10, 30,40, 50,40, 50,10, 40,0, 10,0, 0,10, 0,70, 10,80, 40,80, 50,70,   0};
// The bar needs a gap at both ends: it runs from 5 to 35 between stems at 0 and 40.
constexpr int32_t glyphLetterH[]    = { 70, 2, 0,0, 0,80,   2, 40,0, 40,80,   2, 5,40, 35,40,   0};
// Here the stem gives way to the bars, running from 5 to 75 between bars at 0 and 80.
constexpr int32_t glyphLetterI[]    = { 70, 2, 0,0, 40,0,   2, 0,80, 40,80,   2, 20,5, 20,75,   0};
constexpr int32_t glyphLetterJ[]    = { 70, 5, 0,10, 10,0, 30,0, 40,10, 40,80,   0};
constexpr int32_t glyphLetterK[]    = { 70, 2, 0,0, 0,80,   3, 40,0, 0,40, 40,80,   0};
constexpr int32_t glyphLetterL[]    = { 70, 3, 40,0, 0,0, 0,80,   0};
constexpr int32_t glyphLetterM[]    = { 90, 5, 0,0, 0,80, 30,50, 60,80, 60,0,   0};
constexpr int32_t glyphLetterN[]    = { 80, 4, 0,0, 0,80, 50,0, 50,80,   0};
constexpr int32_t glyphLetterO[]    = { 80, 9, 0,10, 0,70, 10,80, 40,80, 50,70, 50,10, 40,0, 10,0, 0,10,   0};
constexpr int32_t glyphLetterP[]    = { 70, 7, 0,0, 0,80, 30,80, 40,70, 40,50, 30,40, 0,40,   0};
constexpr int32_t glyphLetterQ[]    = { 80, 9, 0,10, 0,70, 10,80, 40,80, 50,70, 50,20, 30,0, 10,0, 0,10,   2, 30,20, 50,0,   0};
constexpr int32_t glyphLetterR[]    = { 80, 7, 0,0, 0,80, 40,80, 50,70, 50,50, 40,40, 0,40,   2, 30,40, 50,0,   0};
constexpr int32_t glyphLetterS[]    = { 80, 12, 0,10, 10,0, 30,0, 40,10, 40,30, 30,40, 10,40, 0,50, 0,70, 10,80, 30,80, 40,70,   0};
// Only the top needs a gap: the stem ends at 75 under the bar at 80, and its foot meets nothing.
constexpr int32_t glyphLetterT[]    = { 70, 2, 20,0, 20,75,   2, 0,80, 40,80,   0};
constexpr int32_t glyphLetterU[]    = { 80, 6, 0,80, 0,10, 10,0, 40,0, 50,10, 50,80,   0};
constexpr int32_t glyphLetterV[]    = { 90, 3, 0,80, 30,0, 60,80,   0};
// The widest record: 80 units of drawing and the usual 30 after it make the advance 110.
constexpr int32_t glyphLetterW[]    = {110, 5, 0,80, 20,0, 40,30, 60,0, 80,80,   0};
constexpr int32_t glyphLetterX[]    = { 80, 2, 0,0, 50,80,   2, 0,80, 50,0,   0};
// The arms meet at 30,40, so the stem below them stops at 35.
constexpr int32_t glyphLetterY[]    = { 90, 3, 0,80, 30,40, 60,80,   2, 30,0, 30,35,   0};
constexpr int32_t glyphLetterZ[]    = { 80, 4, 50,0, 0,0, 50,80, 0,80,   0};

// clang-format on
// A glyph's slot is its character's code, which is never negative in this table.
constexpr unsigned char slot(char c) { return static_cast<unsigned char>(c); }

// Fills the table from the records above. They stand at namespace scope and so last as long as the
// program; arrays local to this function would not. Characters without an assignment here,
// lower-case letters among them, keep whatever `font{}` gives their slot.
constexpr StrokeFont makeStrokeFont() {
  StrokeFont font{};
  auto& table = font.glyphs;
  table[slot(' ')] = glyphSpace;
  table[slot('%')] = glyphPercent;
  table[slot('\'')] = glyphApostrophe;
  table[slot('(')] = glyphLeftParen;
  table[slot(')')] = glyphRightParen;
  table[slot(',')] = glyphComma;
  table[slot('-')] = glyphHyphen;
  table[slot('.')] = glyphFullStop;
  table[slot('0')] = glyphDigit0;
  table[slot('1')] = glyphDigit1;
  table[slot('2')] = glyphDigit2;
  table[slot('3')] = glyphDigit3;
  table[slot('4')] = glyphDigit4;
  table[slot('5')] = glyphDigit5;
  table[slot('6')] = glyphDigit6;
  table[slot('7')] = glyphDigit7;
  table[slot('8')] = glyphDigit8;
  table[slot('9')] = glyphDigit9;
  table[slot(':')] = glyphColon;
  table[slot('?')] = glyphQuestion;
  table[slot('A')] = glyphLetterA;
  table[slot('B')] = glyphLetterB;
  table[slot('C')] = glyphLetterC;
  table[slot('D')] = glyphLetterD;
  table[slot('E')] = glyphLetterE;
  table[slot('F')] = glyphLetterF;
  table[slot('G')] = glyphLetterG;
  table[slot('H')] = glyphLetterH;
  table[slot('I')] = glyphLetterI;
  table[slot('J')] = glyphLetterJ;
  table[slot('K')] = glyphLetterK;
  table[slot('L')] = glyphLetterL;
  table[slot('M')] = glyphLetterM;
  table[slot('N')] = glyphLetterN;
  table[slot('O')] = glyphLetterO;
  table[slot('P')] = glyphLetterP;
  table[slot('Q')] = glyphLetterQ;
  table[slot('R')] = glyphLetterR;
  table[slot('S')] = glyphLetterS;
  table[slot('T')] = glyphLetterT;
  table[slot('U')] = glyphLetterU;
  table[slot('V')] = glyphLetterV;
  table[slot('W')] = glyphLetterW;
  table[slot('X')] = glyphLetterX;
  table[slot('Y')] = glyphLetterY;
  table[slot('Z')] = glyphLetterZ;
  // A separate member from the table: setting it fills none of the empty slots.
  font.defaultGlyph = glyphSpace;
  return font;
}

}  // namespace

// With constinit the build fails if this table stops being a compile-time constant, so it is ready
// before the constructor of any global object runs.
constinit const StrokeFont strokeFont = makeStrokeFont();
