// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game's stroke font and the recording of a text into a retained segment.
#pragma once

#include <cstdint>
#include <span>

class Surface;

// One glyph record: advance, then strokes, each a point count n followed by n (x, y) pairs in
// glyph units (baseline y = 0, capitals 80 high), ended by a count of 0.
using GlyphRecord = std::span<const int32_t>;

struct StrokeFont {
  // Indexed by character code; an empty entry stands for the default glyph.
  GlyphRecord glyphs[128];
  GlyphRecord defaultGlyph;

  // The record drawn for a character: codes of 128 and above look up index 0.
  GlyphRecord glyphFor(unsigned char c) const;
  int32_t advance(unsigned char c) const { return glyphFor(c)[0]; }
};

extern const StrokeFont strokeFont;

// Records `text` into segment `segmentId` (whatever it held is deleted first): per character an
// added translation by the pen step, then the glyph's strokes. Null or empty text: an empty segment.
void buildTextSegment(Surface& surface, int32_t segmentId, const char* text, int32_t scale);

// The pen steps of each character, in world units: the origin of character k is the sum of the
// steps of the characters before it. Each step is rounded down on its own.
int32_t penStep(unsigned char c, int32_t scale);

// The left end at which a text of this scale starts so that it stands centred on x = 0.
int32_t centeredTextX(const char* text, int32_t scale);
