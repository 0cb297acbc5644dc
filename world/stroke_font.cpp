// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Glyph look-up, recording a text into a segment, and centring a text.
#include "world/stroke_font.h"

#include "render/surface.h"
#include "render/surface_error.h"

GlyphRecord StrokeFont::glyphFor(unsigned char c) const {
  GlyphRecord glyph = glyphs[c < 128 ? c : 0];
  return glyph.empty() ? defaultGlyph : glyph;
}

int32_t penStep(unsigned char c, int32_t scale) {
  // Signed 32-bit product, shifted on its own: the rounding of every step adds up along a text.
  return (scale * strokeFont.advance(c)) >> 16;
}

namespace {

void recordGlyph(Surface& surface, GlyphRecord glyph) {
  size_t i = 1;
  while (const int32_t count = glyph[i++]) {
    surface.move({glyph[i], glyph[i + 1]});
    Point rest[32];
    for (int32_t k = 1; k < count; ++k) rest[k - 1] = {glyph[i + 2 * k], glyph[i + 2 * k + 1]};
    if (count > 1) surface.polyLine(std::span<const Point>(rest, static_cast<size_t>(count - 1)));
    i += 2 * static_cast<size_t>(count);
  }
}

}  // namespace

void buildTextSegment(Surface& surface, int32_t segmentId, const char* text, int32_t scale) {
  surface.deleteSegment(segmentId);
  if (!surface.openSegment(segmentId)) reportSurfaceError(surface, SurfaceTask::RecordShape);
  surface.setMix(mixXor);
  surface.setBackMix(backMixLeaveAlone);
  int32_t step = 0;
  for (const char* p = text ? text : ""; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    // Added to the translation in force, so each character moves on from the one before;
    // it acts after the object's scaling, which is why the step is in world units.
    Matrix advance = identityMatrix;
    advance.m31 = step;
    surface.setModelTransform(advance, TransformMode::Add);
    recordGlyph(surface, strokeFont.glyphFor(c));
    step = penStep(c, scale);
  }
  surface.closeSegment();
}

int32_t centeredTextX(const char* text, int32_t scale) {
  int32_t width = 0;
  for (const char* p = text ? text : ""; *p; ++p) width += strokeFont.advance(static_cast<unsigned char>(*p));
  return -(((width - 10) * scale) >> 17);
}
