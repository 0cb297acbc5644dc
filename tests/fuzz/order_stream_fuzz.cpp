// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Fuzzes the order-stream parser: any bytes give a well-formed segment, and cutting a stream at
// an order boundary into two appends gives the same segment as one append.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "render/segment_data.h"

namespace {

// The framing rules on their own: where the order starting at `i` ends, or 0 past the end.
size_t orderEnd(std::span<const uint8_t> s, size_t i) {
  const uint8_t code = s[i];
  if (code == 0x00) return i + 1;
  if (s.size() - i < 2) return 0;
  if ((code & 0x08) != 0 && (code & 0xC0) == 0) return i + 2;
  const size_t end = i + 2 + s[i + 1];
  return end <= s.size() ? end : 0;
}

void checkWellFormed(const SegmentData& segment) {
  for (const Primitive& p : segment.primitives) {
    switch (p.kind) {
      case PrimitiveKind::Figure:
        // A figure starts at a point and runs through at least one more.
        if (p.count < 2 || p.first + uint64_t{p.count} > segment.points.size()) std::abort();
        break;
      case PrimitiveKind::Arc:
        if (p.count != 1 || p.first >= segment.points.size()) std::abort();
        break;
      case PrimitiveKind::Colour:
        if (static_cast<uint32_t>(p.value[0]) > 0xFFFFFF) std::abort();
        break;
      case PrimitiveKind::Mix:
      case PrimitiveKind::Transform:
        break;
      default:
        std::abort();
    }
  }
}

bool sameSegment(const SegmentData& a, const SegmentData& b) {
  if (a.points != b.points || a.primitives.size() != b.primitives.size()) return false;
  for (size_t i = 0; i < a.primitives.size(); ++i) {
    const Primitive& p = a.primitives[i];
    const Primitive& q = b.primitives[i];
    if (p.kind != q.kind || p.add != q.add || p.first != q.first || p.count != q.count) return false;
    for (int k = 0; k < 6; ++k)
      if (p.value[k] != q.value[k]) return false;
  }
  return a.current == b.current && a.figureOpen == b.figureOpen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> stream(data, size);
  SegmentData whole;
  appendOrders(whole, stream);
  checkWellFormed(whole);

  // The boundary nearest the middle, found by the framing rules.
  size_t cut = 0;
  for (size_t i = 0; i < size;) {
    const size_t end = orderEnd(stream, i);
    if (end == 0 || end > size / 2) break;
    cut = i = end;
  }
  SegmentData parts;
  appendOrders(parts, stream.first(cut));
  appendOrders(parts, stream.subspan(cut));
  if (!sameSegment(whole, parts)) std::abort();
  return 0;
}
