// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Writes drawing-order streams in the long form, so tests and benchmarks can make their own shapes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "render/matrix.h"

class OrderWriter {
 public:
  OrderWriter& mix(uint8_t value = 4) { return raw({0x0C, value}); }
  OrderWriter& backMix(uint8_t value = 5) { return raw({0x0D, value}); }
  // The usual opening of every shape: exclusive-or, background left alone.
  OrderWriter& xorOpening() { return mix().backMix(); }
  OrderWriter& colour(uint32_t rgb) {
    return raw({0xA6, 4, 0, static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8),
                static_cast<uint8_t>(rgb >> 16)});
  }
  OrderWriter& move(Point p) { return header(0x21, 8).point(p); }
  OrderWriter& arcParams(int32_t p, int32_t q, int32_t r, int32_t s) {
    return header(0x22, 16).value(p).value(q).value(r).value(s);
  }
  OrderWriter& fullArc(int32_t multiplier) { return header(0x87, 4).value(multiplier); }
  OrderWriter& circle(Point centre, int32_t radius) {
    return move(centre).arcParams(1, 1, 0, 0).fullArc(radius << 16);
  }
  // Lines from the current position through the points (order 0x81).
  OrderWriter& lineTo(std::initializer_list<Point> points) { return pointOrder(0x81, points); }
  // Lines from the first point through the others (order 0xC1).
  OrderWriter& lineAt(std::initializer_list<Point> points) { return pointOrder(0xC1, points); }
  OrderWriter& polyline(std::initializer_list<Point> points) {
    move(*points.begin());
    header(0x81, static_cast<uint8_t>(8 * (points.size() - 1)));
    for (auto it = points.begin() + 1; it != points.end(); ++it) point(*it);
    return *this;
  }
  OrderWriter& dot(Point p) { return move(p).lineTo({p}); }
  OrderWriter& beginElement() { return header(0xD2, 4).value(193); }
  OrderWriter& endElement() { return header(0x49, 0); }
  // Set model transform, applied after the matrix in force (flags 1) or replacing it (flags 0).
  OrderWriter& transform(const Matrix& m, uint8_t flags = 1) {
    raw({0x24, 28, 0, flags, 0xCC, 0x0C});
    return value(m.m11).value(m.m12).value(m.m21).value(m.m22).value(m.m31).value(m.m32);
  }
  OrderWriter& translate(int32_t dx, int32_t dy) {
    Matrix m = identityMatrix;
    m.m31 = dx;
    m.m32 = dy;
    return transform(m);
  }
  OrderWriter& raw(std::initializer_list<uint8_t> data) {
    bytes.insert(bytes.end(), data);
    return *this;
  }

  std::vector<uint8_t> bytes;

 private:
  OrderWriter& header(uint8_t code, uint8_t length) { return raw({code, length}); }
  OrderWriter& value(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    return raw({static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                static_cast<uint8_t>(u >> 24)});
  }
  OrderWriter& point(Point p) { return value(p.x).value(p.y); }
  OrderWriter& pointOrder(uint8_t code, std::initializer_list<Point> points) {
    header(code, static_cast<uint8_t>(8 * points.size()));
    for (Point p : points) point(p);
    return *this;
  }
};
