// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Hand-written order streams of a few library figures, and the library's own streams when present.
#pragma once

#include <string>
#include <vector>

#include "render/shape_library.h"
#include "tests/support/order_writer.h"

// Supplies named drawing-order streams that tests can replay. The hand-made ones are chains of
// OrderWriter calls whose bytes are copied out at the end, and the mixed set prefers what the
// shape library holds. Each entry owns its name and bytes, so it stays valid on its own.
struct SampleShape {
  std::string name;
  std::vector<uint8_t> orders;
};

// Each chain works on a temporary writer that dies at the end of the statement, so `.bytes` has to
// be copied into the shape within that statement.
inline std::vector<SampleShape> handMadeShapes() {
  std::vector<SampleShape> shapes;
  // A polyline's length byte counts 8 bytes for each point after the first, so 32 points are the
  // limit: the outline of 21 points here takes 20 * 8 = 160.
  shapes.push_back(
      {"planet",
       OrderWriter{}
           .xorOpening()
           .colour(0x007FFF)
           .circle({0, 0}, 90)
           .colour(0x00BF00)
           .polyline({{-20, -20}, {0, 0},    {-20, 20}, {-10, 40}, {-40, 50}, {-40, 60}, {-30, 70},
                      {-10, 60},  {20, 70},  {40, 60},  {30, 50},  {30, 20},  {20, 30},  {10, 30},
                      {0, 20},    {20, -10}, {40, -10}, {20, -30}, {10, -70}, {0, -70},  {-20, -20}})
           .polyline({{-70, 50}, {-60, 30}, {-70, -10}, {-60, -30}, {-75, -45}})
           .polyline({{70, 20}, {60, 20}, {70, 40}, {70, 30}, {80, 20}, {70, 10}, {70, 20}})
           .bytes});
  // The radius is written shifted up by 16 bits: 40 becomes 0x280000.
  shapes.push_back({"blast", OrderWriter{}.xorOpening().colour(0xFF0000).circle({0, 0}, 40).bytes});
  shapes.push_back({"dart", OrderWriter{}
                                .xorOpening()
                                .colour(0x3FBFFF)
                                .polyline({{30, 0}, {-30, -30}, {-10, 0}, {-30, 30}, {30, 0}})
                                .bytes});
  // Each dot is a move and a line to the same point, 20 bytes in all. No colour order is written,
  // so the colour in force when the stream starts applies.
  shapes.push_back({"sparks", OrderWriter{}
                                  .xorOpening()
                                  .dot({10, -30})
                                  .dot({-70, -10})
                                  .dot({-20, -30})
                                  .dot({-50, 20})
                                  .dot({-40, -80})
                                  .dot({20, 50})
                                  .dot({0, 20})
                                  .dot({-20, 70})
                                  .dot({-10, -10})
                                  .dot({60, 0})
                                  .bytes});
  // Each lineAt carries its own start, so the spikes do not depend on where the outline ended.
  // They begin at the middle of a side: (-10, -10) lies halfway from (0, -20) to (-20, 0).
  shapes.push_back({"spiked diamond", OrderWriter{}
                                          .xorOpening()
                                          .colour(0xFFBF00)
                                          .polyline({{0, -20}, {-20, 0}, {0, 20}, {20, 0}, {0, -20}})
                                          .beginElement()
                                          .lineAt({{-10, -10}, {-20, -20}})
                                          .lineAt({{10, 10}, {20, 20}})
                                          .lineAt({{-10, 10}, {-20, 20}})
                                          .lineAt({{10, -10}, {20, -20}})
                                          .endElement()
                                          .bytes});
  // The translations add up, each being applied after the matrix in force, so the four figures
  // start at x 0, 45, 80 and 120. Changing one shifts all that follow.
  shapes.push_back(
      {"meow logo",
       OrderWriter{}
           .xorOpening()
           .translate(0, 0)
           .polyline({{0, 0}, {0, 80}, {30, 50}, {60, 80}, {60, 0}})
           .translate(45, 0)
           .polyline({{40, 0}, {0, 0}, {0, 80}, {40, 80}})
           .polyline({{0, 40}, {20, 40}})
           .translate(35, 0)
           .polyline({{0, 10}, {0, 70}, {10, 80}, {40, 80}, {50, 70}, {50, 10}, {40, 0}, {10, 0}, {0, 10}})
           .translate(40, 0)
           .polyline({{0, 80}, {20, 0}, {40, 30}, {60, 0}, {80, 80}})
           .bytes});
  // The second lineTo of each ear goes on from the end of the first, so their order matters.
  shapes.push_back({"cat head", OrderWriter{}
                                    .xorOpening()
                                    .colour(0xFFFFFF)
                                    .circle({0, 0}, 30)
                                    .move({15, 27})
                                    .lineTo({{20, 36}})
                                    .lineTo({{24, 20}})
                                    .move({-15, 27})
                                    .lineTo({{-20, 36}})
                                    .lineTo({{-24, 20}})
                                    .dot({11, 13})
                                    .dot({-11, 13})
                                    .polyline({{6, -13}, {-6, -13}})
                                    .bytes});
  return shapes;
}

// The stored streams of the shape library; the hand-made ones while it holds none.
inline std::vector<SampleShape> shapeMix() {
  std::vector<SampleShape> shapes;
  for (const LibraryShape& shape : libraryShapes()) {
    auto data = shape.stream();
    // Entries without a stream are left out; the others are copied, not borrowed.
    if (!data.empty()) shapes.push_back({std::string(shape.name), {data.begin(), data.end()}});
  }
  // Never empty: without a stored stream the seven hand-made shapes are returned.
  return shapes.empty() ? handMadeShapes() : shapes;
}
