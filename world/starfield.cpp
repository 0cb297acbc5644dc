// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The starfield: up to fifty dots, built afresh into segment 12 for each new field.
#include "world/starfield.h"

#include "render/shape_library.h"
#include "render/surface.h"
#include "render/surface_error.h"

namespace {

constexpr int starDraws = 50;
// Stars stay out of the disc the shield covers (about 141 units round the origin).
constexpr int32_t clearDiscSquared = 20000;

void buildStarSegment(World& w, int32_t segmentId) {
  Surface& surface = w.surface();
  surface.deleteSegment(segmentId);
  if (!surface.openSegment(segmentId)) reportSurfaceError(surface, SurfaceTask::RecordShape);
  surface.setMix(mixXor);
  surface.setBackMix(backMixLeaveAlone);
  for (int i = 0; i < starDraws; ++i) {
    // x is drawn before y: the sequence of gameRandom decides the field.
    const int32_t x = static_cast<int32_t>(gameRandom(w, 1999)) - 999;
    const int32_t y = static_cast<int32_t>(gameRandom(w, 1999)) - 999;
    if (x * x + y * y > clearDiscSquared) {
      surface.move({x, y});
      surface.line({x, y});
    }
  }
  if (!surface.closeSegment()) reportSurfaceError(surface, SurfaceTask::FinishShape);
}

}  // namespace

Starfield::Starfield(World& w) : GameObject(w, segmentOf(ShapeId::Starfield), 0, 0, 0, 1, 1) {
  // The field never moves, so its transform is set once and reused by every draw.
  matrix = identityMatrix;
  buildStarSegment(w, segmentId);
  draw();
}

Starfield::~Starfield() { retire(); }

void Starfield::tick() {
  if (!drawn) draw();
}

void Starfield::draw() { drawSegmentWithMatrix(colour); }
