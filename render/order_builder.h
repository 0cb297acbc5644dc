// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Compile-time builders for drawing-order streams in the long form (32-bit little-endian values).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "render/matrix.h"
#include "render/order_codes.h"

namespace orders {

// A growing run of order bytes; big enough for the longest shape.
struct Orders {
  static constexpr size_t capacity = 400;
  std::array<uint8_t, capacity> bytes{};
  size_t size = 0;

  // Running past the capacity in a constant expression fails the build.
  constexpr void put(uint8_t b) { bytes.at(size++) = b; }
  constexpr void put32(int32_t value) {
    auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) put(static_cast<uint8_t>(u >> shift));
  }
  constexpr void put(const Point& p) {
    put32(p.x);
    put32(p.y);
  }
  constexpr void append(const Orders& other) {
    for (size_t i = 0; i < other.size; ++i) put(other.bytes[i]);
  }
};

// Code, length byte and the data that follows; a length over 255 cannot be framed.
constexpr Orders order(uint8_t code, std::initializer_list<Point> points) {
  Orders o;
  size_t length = points.size() * 8;
  if (length > 255) throw "order data longer than a length byte can hold";
  o.put(code);
  o.put(static_cast<uint8_t>(length));
  for (const Point& p : points) o.put(p);
  return o;
}

template <typename... Parts>
constexpr Orders join(const Parts&... parts) {
  Orders all;
  (all.append(parts), ...);
  return all;
}

// Exclusive-or mixing with the background left alone.
constexpr Orders mix() {
  Orders o;
  o.put(orderSetMix);
  o.put(4);
  o.put(orderSetBackMix);
  o.put(5);
  return o;
}

// 0xRRGGBB, stored low byte first after a zero flags byte.
constexpr Orders colour(uint32_t rgb) {
  Orders o;
  o.put(orderSetIndexColour);
  o.put(4);
  o.put(0);
  o.put(static_cast<uint8_t>(rgb));
  o.put(static_cast<uint8_t>(rgb >> 8));
  o.put(static_cast<uint8_t>(rgb >> 16));
  return o;
}

constexpr Orders position(int32_t x, int32_t y) { return order(orderSetCurrentPosition, {{x, y}}); }

// The unit circle: P = 1, Q = 1, R = 0, S = 0.
constexpr Orders unitArcParameters() { return order(orderSetArcParams, {{1, 1}, {0, 0}}); }

constexpr Orders fullArc(int32_t radius) {
  Orders o;
  o.put(orderFullArcAtCurrent);
  o.put(4);
  o.put32(radius * 0x10000);
  return o;
}

constexpr Orders circle(int32_t x, int32_t y, int32_t radius) {
  return join(position(x, y), unitArcParameters(), fullArc(radius));
}

// A further circle of a stream that has already set the unit arc parameters.
constexpr Orders circleOnSetArc(int32_t x, int32_t y, int32_t radius) {
  return join(position(x, y), fullArc(radius));
}

// Position at the first point, then one line order through the rest.
constexpr Orders polyline(std::initializer_list<Point> points) {
  Orders o;
  const Point* first = points.begin();
  o.append(position(first->x, first->y));
  Orders rest;
  size_t length = (points.size() - 1) * 8;
  if (length > 255) throw "polyline too long for one order";
  rest.put(orderPolyLineAtCurrent);
  rest.put(static_cast<uint8_t>(length));
  for (const Point* p = first + 1; p != points.end(); ++p) rest.put(*p);
  o.append(rest);
  return o;
}

// Position at the first point, then one one-point line order per further point.
constexpr Orders polylineStepwise(std::initializer_list<Point> points) {
  Orders o;
  const Point* first = points.begin();
  o.append(position(first->x, first->y));
  for (const Point* p = first + 1; p != points.end(); ++p) o.append(order(orderPolyLineAtCurrent, {*p}));
  return o;
}

// One line order from the first point through the others.
constexpr Orders lineAt(std::initializer_list<Point> points) {
  if (points.size() < 2) throw "a line at a given position needs two points";
  return order(orderPolyLineAtGiven, points);
}

// A one-point line to the current position: one pixel.
constexpr Orders dot(int32_t x, int32_t y) {
  return join(position(x, y), order(orderPolyLineAtCurrent, {{x, y}}));
}

constexpr Orders dots(std::initializer_list<Point> points) {
  Orders o;
  for (const Point& p : points) o.append(dot(p.x, p.y));
  return o;
}

template <typename... Parts>
constexpr Orders element(const Parts&... parts) {
  Orders o;
  o.put(orderBeginElement);
  o.put(4);
  o.put32(orderElementType);
  (o.append(parts), ...);
  o.put(orderEndElement);
  o.put(0);
  return o;
}

// A model transform added after the current one: a pure translation by (dx, dy).
constexpr Orders translate(int32_t dx, int32_t dy) {
  Orders o;
  o.put(orderSetModelTransform);
  o.put(28);
  o.put(0);     // reserved
  o.put(1);     // add after the current transform
  o.put(0xCC);  // mask: all six elements given
  o.put(0x0C);
  for (int32_t value : {0x10000, 0, 0, 0x10000, dx, dy}) o.put32(value);
  return o;
}

// A whole shape stream: the mix orders, then the figure.
template <typename... Parts>
consteval Orders shapeStream(const Parts&... parts) {
  return join(mix(), parts...);
}

}  // namespace orders
