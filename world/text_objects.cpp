// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The text objects: placement, lifetime and colour behaviour of each kind.
#include "world/text_objects.h"

#include "render/surface.h"
#include "world/spark_burst.h"
#include "world/stroke_font.h"

namespace {

constexpr int32_t firstPopupSegment = segmentOf(TextSegment::FirstPopup);
constexpr int32_t lastPopupSegment = segmentOf(TextSegment::LastPopup);

int32_t takePopupSegment(World& w) {
  const int32_t id = w.popupSegmentPool;
  w.popupSegmentPool = id >= lastPopupSegment ? firstPopupSegment : id + 1;
  return id;
}

}  // namespace

// ---- TextObject

TextObject::TextObject(World& w, int32_t segment, const char* text, uint32_t initialColour, int32_t startX,
                       int32_t startY, int32_t textScale)
    : GameObject(w, segment, startX, startY, 0, 1, 1), scale(textScale), colour(initialColour) {
  buildTextSegment(w.surface(), segment, text, textScale);
}

// A text owns its segment; it goes once the image is erased.
TextObject::~TextObject() {
  retire();
  world().surface().deleteSegment(segmentId);
}

void TextObject::tick() {
  if (!drawn) draw();
}

// Glyph units scaled to world units, then placed with the text's left end at (x, y).
void TextObject::draw() {
  if (!drawn) matrix = placementMatrix(x, y, scale);
  drawSegmentWithMatrix(colour);
}

// ---- BlinkingText

BlinkingText::BlinkingText(World& w, int32_t segment, const char* text, uint32_t initialColour,
                           int32_t startY, int32_t textScale, int32_t finalAge)
    : TextObject(w, segment, text, initialColour, centeredTextX(text, textScale), startY, textScale),
      lastAge(finalAge) {}

void BlinkingText::tick() {
  const int32_t age = phase;
  if (lastAge < age) dead = true;
  // Six ticks shown, six hidden; with age 1 at creation the first showing is at age 3.
  const bool shown = ((age + 3) / 6) % 2 != 0;
  if (shown != static_cast<bool>(drawn)) draw();
  ++phase;
}

// ---- SparkleText

SparkleText::SparkleText(World& w, const char* text, int32_t startX, int32_t startY, int32_t textScale,
                         int32_t ticksToLive)
    : TextObject(w, takePopupSegment(w), text, sparklePalette[0], startX, startY, textScale),
      ticksLeft(ticksToLive) {}

void SparkleText::tick() {
  eraseIfDrawn();
  colour = sparklePalette[gameRandom(world(), 10)];
  if (ticksLeft > 0)
    draw();
  else
    dead = true;
  --ticksLeft;
}

// ---- FadingText

FadingText::FadingText(World& w, int32_t segment, const char* text, uint32_t initialColour, int32_t startY,
                       int32_t textScale, int32_t ticksToLive)
    : TextObject(w, segment, text, initialColour, centeredTextX(text, textScale), startY, textScale),
      ticksLeft(ticksToLive) {
  draw();
}

void FadingText::tick() {
  if (ticksLeft <= 0) {
    eraseIfDrawn();
    dead = true;
    return;
  }
  // Two dimming steps near the end; the colour changes only while the text is erased.
  if (ticksLeft == 8) {
    eraseIfDrawn();
    colour &= 0xFF7F7F7F;
  }
  if (ticksLeft == 4) {
    eraseIfDrawn();
    colour &= 0xFF3F3F3F;
  }
  if (!drawn) draw();
  --ticksLeft;
}

// ---- CenteredText

CenteredText::CenteredText(World& w, int32_t segment, const char* text, uint32_t initialColour,
                           int32_t startY, int32_t textScale)
    : TextObject(w, segment, text, initialColour, centeredTextX(text, textScale), startY, textScale) {
  draw();
}

// ---- PlacedText

PlacedText::PlacedText(World& w, int32_t segment, const char* text, uint32_t initialColour, int32_t startX,
                       int32_t startY, int32_t textScale)
    : TextObject(w, segment, text, initialColour, startX, startY, textScale) {
  draw();
}
