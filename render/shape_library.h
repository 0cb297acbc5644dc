// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The library of vector shapes: retained segments of the game surface, built once at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "render/order_builder.h"

enum class ShapeId : int32_t {
  Planet = 1,
  Blast = 2,
  Dart = 3,
  SparksSmall = 4,
  SparksMedium = 5,
  SparksLarge = 6,
  Arrowhead = 7,
  SpikedDiamond = 8,
  DoublePentagon = 9,
  Asteroid = 10,
  Asterisk = 11,
  Starfield = 12,
  Shield = 13,
  Triangle = 14,
  TriangleOrb = 15,
  NeighbourPlanet = 16,
  SolarCollector = 17,
  EscapeShip = 18,
  Heptagram = 19,
  CatHead = 20,
  MeowLogo = 100,
  CatFace = 109,
};

constexpr int32_t segmentOf(ShapeId id) { return static_cast<int32_t>(id); }

// One shape of the library: its segment, the name it is shown by, and the order stream its
// segment is filled from (none: the segment is built in code).
struct LibraryShape {
  ShapeId id;
  std::string_view name;
  orders::Orders orders;

  [[nodiscard]] constexpr std::span<const uint8_t> stream() const {
    return {orders.bytes.data(), orders.size};
  }
};

// Every shape, in the order the library builds them; it deletes them in the reverse order.
std::span<const LibraryShape> libraryShapes();
// The stream of shape `id`; empty for one built in code or not in the library.
std::span<const uint8_t> storedStream(ShapeId id);

class Surface;

// A value in [0, n) from the game's random generator. The generator belongs to the world above
// this layer, so the shape builder is handed it.
using RandomSource = std::function<uint32_t(uint32_t n)>;

// SparksLarge: fifty dots at random in the square from -999 to 999, drawn from `random`.
void buildSparksLargeShape(Surface& surface, const RandomSource& random);
void deleteShape(Surface& surface, int32_t segmentId);

// Builds every library segment into `surface` in the start-up order, and says so on the surface.
void buildShapeLibrary(Surface& surface, const RandomSource& random);
// Deletes the library segments in the shutdown order, if they were built.
void deleteShapeLibrary(Surface& surface);
