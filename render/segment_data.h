// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The parsed form of one drawing segment: a compact list of primitives and the points they use.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "render/matrix.h"

enum class PrimitiveKind : uint8_t {
  Colour,     // value[0]: 0xRRGGBB for the primitives that follow
  Mix,        // value[0]: the mix for the primitives that follow
  Transform,  // add != 0: value[0..5] (M11 M12 M21 M22 M31 M32) applied after the matrix in force;
              // add == 0: they replace it
  Figure,     // points[first .. first+count): a connected run of lines from points[first]
  Arc,        // points[first] the centre; value[0..3] P Q R S; value[4] the 16.16 multiplier
};

struct Primitive {
  PrimitiveKind kind;
  uint8_t add = 0;
  uint32_t first = 0;
  uint32_t count = 0;
  int32_t value[6] = {};
};

// Both the order-stream parser and the recording calls build a segment through these
// operations, so a segment drawn from calls and one drawn from the equivalent orders are alike.
struct SegmentData {
  std::vector<Primitive> primitives;
  std::vector<Point> points;

  // Recording state. Current position and arc parameters only ever change through orders of
  // the segment itself, so they are resolved here once instead of at every draw. A segment
  // that draws before it sets a position starts from (0, 0).
  Point current{0, 0};
  int32_t arcParams[4] = {1, 1, 0, 0};
  // The last primitive is a figure that a following line at the current position extends, so
  // that consecutive line orders join without drawing the joint twice.
  bool figureOpen = false;

  void clear();
  void setColour(uint32_t rgb);
  void setMix(int mix);
  void setTransform(const Matrix& m, bool add);
  void moveTo(Point p);
  void lineTo(std::span<const Point> through);
  void lineTo(Point p) { lineTo(std::span<const Point>(&p, 1)); }
  void setArcParams(int32_t p, int32_t q, int32_t r, int32_t s);
  void fullArc(int32_t multiplier);
};

// Appends the orders of a stream, framed by their codes; unknown orders are skipped, and an
// order that runs past the end of the stream ends the parse without reading beyond it.
void appendOrders(SegmentData& segment, std::span<const uint8_t> orders);
