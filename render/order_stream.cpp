// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Parses drawing-order streams (long form, little-endian) into a segment's primitives.
#include <cstddef>

#include "render/order_codes.h"
#include "render/segment_data.h"

namespace {

// Codes with bit 3 set and bits 7 and 6 clear carry one value byte and no length.
constexpr bool isTwoByteOrder(uint8_t code) { return (code & 0x08) != 0 && (code & 0xC0) == 0; }

int32_t readInt(const uint8_t* p) {
  uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
               static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  return static_cast<int32_t>(v);
}

Point readPoint(const uint8_t* p) { return {readInt(p), readInt(p + 4)}; }

constexpr size_t maxPointsPerOrder = 255 / 8;

void applyLongOrder(SegmentData& segment, uint8_t code, const uint8_t* data, size_t length) {
  switch (code) {
    case orderSetIndexColour:
      // Flags byte, then blue, green, red: the colour stored low byte first.
      if (length >= 4)
        segment.setColour(uint32_t{data[1]} | uint32_t{data[2]} << 8 | uint32_t{data[3]} << 16);
      break;
    case orderSetCurrentPosition:
      if (length >= 8) segment.moveTo(readPoint(data));
      break;
    case orderSetArcParams:
      if (length >= 16)
        segment.setArcParams(readInt(data), readInt(data + 4), readInt(data + 8), readInt(data + 12));
      break;
    case orderFullArcAtCurrent:
      if (length >= 4) segment.fullArc(readInt(data));
      break;
    case orderPolyLineAtCurrent:
    case orderPolyLineAtGiven: {
      Point points[maxPointsPerOrder];
      size_t n = length / 8;
      for (size_t i = 0; i < n; ++i) points[i] = readPoint(data + 8 * i);
      if (n == 0) break;
      if (code == orderPolyLineAtGiven) {
        segment.moveTo(points[0]);
        segment.lineTo(std::span<const Point>(points + 1, n - 1));
      } else {
        segment.lineTo(std::span<const Point>(points, n));
      }
      break;
    }
    case orderSetModelTransform: {
      // Reserved byte, flags (1: after the matrix in force, 0: replace it), the mask of the
      // six elements given, then the six values. Other forms are not used and are skipped.
      if (length < 28 || data[2] != 0xCC || data[3] != 0x0C || data[1] > 1) break;
      Matrix m = identityMatrix;
      m.m11 = readInt(data + 4);
      m.m12 = readInt(data + 8);
      m.m21 = readInt(data + 12);
      m.m22 = readInt(data + 16);
      m.m31 = readInt(data + 20);
      m.m32 = readInt(data + 24);
      segment.setTransform(m, data[1] == 1);
      break;
    }
    case orderBeginElement:
    case orderEndElement:
    default:
      break;  // grouping has no drawing effect; unknown orders are skipped
  }
}

}  // namespace

void appendOrders(SegmentData& segment, std::span<const uint8_t> orders) {
  const uint8_t* s = orders.data();
  const size_t size = orders.size();
  size_t i = 0;
  while (i < size) {
    uint8_t code = s[i];
    if (code == orderNoOp) {
      i += 1;
      continue;
    }
    if (size - i < 2) return;  // the value or length byte is missing
    if (isTwoByteOrder(code)) {
      if (code == orderSetMix) segment.setMix(s[i + 1]);
      // The background mix has no effect: nothing is ever filled behind a line.
      i += 2;
      continue;
    }
    size_t length = s[i + 1];
    if (size - i - 2 < length) return;  // the order runs past the end of the stream
    applyLongOrder(segment, code, s + i + 2, length);
    i += 2 + length;
  }
}
