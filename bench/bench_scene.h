// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The pictures the benchmarks draw: library shapes under many matrices, and a busy playfield.
#pragma once

#include <string>
#include <vector>

#include "render/matrix.h"

struct BenchSegment {
  int id;
  std::string name;
  std::vector<uint8_t> orders;
};

struct DrawCall {
  int segment;
  Matrix model;
  uint32_t colour;
};

inline constexpr int benchWidth = 900;
inline constexpr int benchHeight = 902;

Matrix benchView();  // the view of the 900-pixel window
Matrix placedMatrix(double scale, double degrees, int32_t x, int32_t y);

// The library's shape streams (segment ids as the game uses them) plus the segments a busy
// playfield adds: the starfield, texts in a stroke font.
const std::vector<BenchSegment>& benchSegments();
// Placements of one shape at several scales and angles across the window.
std::vector<DrawCall> shapePlacements(int segment);
// A busy playfield of about sixty objects.
std::vector<DrawCall> busyWorld();
