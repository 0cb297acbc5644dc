// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Recording into a segment's primitive list, shared by the drawing calls and the order parser.
#include "render/segment_data.h"

// Turns drawing calls into primitives that refer by index into one shared point list. Position and
// arc parameters are only remembered until a line or arc copies them in. Whatever appends another
// kind of primitive also resets figureOpen, because lineTo extends primitives.back() without
// checking its kind.
void SegmentData::clear() {
  primitives.clear();
  points.clear();
  current = {0, 0};
  arcParams[0] = 1;
  arcParams[1] = 1;
  arcParams[2] = 0;
  arcParams[3] = 0;
  figureOpen = false;
}

void SegmentData::setColour(uint32_t rgb) {
  Primitive p{PrimitiveKind::Colour};
  p.value[0] = static_cast<int32_t>(rgb & 0xFFFFFF);
  primitives.push_back(p);
  figureOpen = false;
}

void SegmentData::setMix(int mix) {
  Primitive p{PrimitiveKind::Mix};
  p.value[0] = mix;
  primitives.push_back(p);
  figureOpen = false;
}

void SegmentData::setTransform(const Matrix& m, bool add) {
  Primitive p{PrimitiveKind::Transform};
  p.add = add ? 1 : 0;
  p.value[0] = m.m11;
  p.value[1] = m.m12;
  p.value[2] = m.m21;
  p.value[3] = m.m22;
  p.value[4] = m.m31;
  p.value[5] = m.m32;
  primitives.push_back(p);
  figureOpen = false;
}

void SegmentData::moveTo(Point p) {
  current = p;
  figureOpen = false;
}

void SegmentData::lineTo(std::span<const Point> through) {
  if (through.empty()) return;
  // From (0, 0), lines to (5, 0) and then (5, 5) give one figure with count 3; a moveTo between
  // them, even to (5, 0), gives two figures of count 2.
  if (!figureOpen) {
    Primitive p{PrimitiveKind::Figure};
    p.first = static_cast<uint32_t>(points.size());
    p.count = 1;
    points.push_back(current);
    primitives.push_back(p);
    figureOpen = true;
  }
  points.insert(points.end(), through.begin(), through.end());
  primitives.back().count += static_cast<uint32_t>(through.size());
  current = through.back();
}

// Adds no primitive, so an open figure stays open and arcs already recorded keep their values.
void SegmentData::setArcParams(int32_t p, int32_t q, int32_t r, int32_t s) {
  arcParams[0] = p;
  arcParams[1] = q;
  arcParams[2] = r;
  arcParams[3] = s;
}

void SegmentData::fullArc(int32_t multiplier) {
  Primitive p{PrimitiveKind::Arc};
  p.first = static_cast<uint32_t>(points.size());
  p.count = 1;
  points.push_back(current);
  for (int i = 0; i < 4; ++i) p.value[i] = arcParams[i];
  p.value[4] = multiplier;
  primitives.push_back(p);
  // The centre now ends the point list, so a later line has to start a new figure.
  figureOpen = false;
}
