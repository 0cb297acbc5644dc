// The text objects: placement, lifetime and colour behaviour of each kind.
#include "world/text_objects.h"

#include "platform/surface.h"
#include "world/spark_burst.h"
#include "world/stroke_font.h"

int32_t popupSegmentPool = 60;

namespace {

constexpr int32_t firstPopupSegment = 60;
constexpr int32_t lastPopupSegment = 79;

int32_t takePopupSegment() {
  const int32_t id = popupSegmentPool;
  popupSegmentPool = id >= lastPopupSegment ? firstPopupSegment : id + 1;
  return id;
}

// Glyph units scaled to world units, then placed with the text's left end at (x, y).
Matrix textMatrix(int32_t scale, int32_t x, int32_t y) {
  Matrix m = identityMatrix;
  scaleMatrix(m, scale, scale);
  m.m31 += x;
  m.m32 += y;
  return m;
}

// A text owns its segment; it goes once the image is erased.
void deleteTextSegment(int32_t segmentId) { gameSurface().deleteSegment(segmentId); }

}  // namespace

// ---- BlinkingText

BlinkingText::BlinkingText(int32_t segmentId, const char* text, uint32_t colour, int32_t y, int32_t scale,
                           int32_t lastAge)
    : GameObject(segmentId, centeredTextX(text, scale), y, 0, 1, 1),
      scale(scale),
      lastAge(lastAge),
      colour(colour) {
  buildTextSegment(segmentId, text, scale);
  addToObjectList(this);
}

BlinkingText::~BlinkingText() {
  retire();
  deleteTextSegment(segmentId);
}

void BlinkingText::tick() {
  const int32_t age = phase;
  if (lastAge < age) dead = 1;
  // Six ticks shown, six hidden; with age 1 at creation the first showing is at age 3.
  const bool shown = ((age + 3) / 6) % 2 != 0;
  if (shown != static_cast<bool>(drawn)) draw();
  ++phase;
}

void BlinkingText::draw() {
  if (!drawn) matrix = textMatrix(scale, x, y);
  drawSegmentWithMatrix(colour);
}

// ---- SparkleText

SparkleText::SparkleText(const char* text, int32_t x, int32_t y, int32_t scale, int32_t ticksLeft)
    : GameObject(takePopupSegment(), x, y, 0, 1, 1),
      scale(scale),
      ticksLeft(ticksLeft),
      colour(sparklePalette[0]) {
  buildTextSegment(segmentId, text, scale);
  addToObjectList(this);
}

SparkleText::~SparkleText() {
  retire();
  deleteTextSegment(segmentId);
}

void SparkleText::tick() {
  eraseIfDrawn();
  colour = sparklePalette[gameRandom(10)];
  if (ticksLeft > 0)
    draw();
  else
    dead = 1;
  --ticksLeft;
}

void SparkleText::draw() {
  if (!drawn) matrix = textMatrix(scale, x, y);
  drawSegmentWithMatrix(colour);
}

// ---- FadingText

FadingText::FadingText(int32_t segmentId, const char* text, uint32_t colour, int32_t y, int32_t scale,
                       int32_t ticksLeft)
    : GameObject(segmentId, centeredTextX(text, scale), y, 0, 1, 1),
      scale(scale),
      ticksLeft(ticksLeft),
      colour(colour) {
  buildTextSegment(segmentId, text, scale);
  draw();
  addToObjectList(this);
}

FadingText::~FadingText() {
  retire();
  deleteTextSegment(segmentId);
}

void FadingText::tick() {
  if (ticksLeft <= 0) {
    eraseIfDrawn();
    dead = 1;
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

void FadingText::draw() {
  if (!drawn) matrix = textMatrix(scale, x, y);
  drawSegmentWithMatrix(colour);
}

// ---- CenteredText

CenteredText::CenteredText(int32_t segmentId, const char* text, uint32_t colour, int32_t y, int32_t scale)
    : GameObject(segmentId, centeredTextX(text, scale), y, 0, 1, 1), scale(scale), colour(colour) {
  buildTextSegment(segmentId, text, scale);
  draw();
  addToObjectList(this);
}

CenteredText::~CenteredText() {
  retire();
  deleteTextSegment(segmentId);
}

void CenteredText::tick() {
  if (!drawn) draw();
}

void CenteredText::draw() {
  if (!drawn) matrix = textMatrix(scale, x, y);
  drawSegmentWithMatrix(colour);
}

// ---- PlacedText

PlacedText::PlacedText(int32_t segmentId, const char* text, uint32_t colour, int32_t x, int32_t y,
                       int32_t scale)
    : GameObject(segmentId, x, y, 0, 1, 1), scale(scale), colour(colour) {
  buildTextSegment(segmentId, text, scale);
  draw();
  addToObjectList(this);
}

PlacedText::~PlacedText() {
  retire();
  deleteTextSegment(segmentId);
}

void PlacedText::tick() {
  if (!drawn) draw();
}

void PlacedText::draw() {
  if (!drawn) matrix = textMatrix(scale, x, y);
  drawSegmentWithMatrix(colour);
}
