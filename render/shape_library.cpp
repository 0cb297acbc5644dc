// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Building and deleting the shape library's segments on the game surface.
#include "render/shape_library.h"

#include "render/surface.h"
#include "render/surface_error.h"

namespace {

constexpr int sparksLargeDots = 50;

// The start-up goes on with the next shape after a failure, so a segment that did not open
// is left alone rather than filled.
bool openShapeSegment(Surface& surface, int32_t segmentId) {
  if (surface.openSegment(segmentId)) return true;
  reportSurfaceError(surface, SurfaceTask::RecordShape);
  return false;
}

void closeShapeSegment(Surface& surface) {
  if (!surface.closeSegment()) reportSurfaceError(surface, SurfaceTask::FinishShape);
}

// Copies the stored stream as it stands into the shape's segment.
void loadShape(Surface& surface, const LibraryShape& shape) {
  if (!openShapeSegment(surface, segmentOf(shape.id))) return;
  surface.putData(shape.stream());
  closeShapeSegment(surface);
}

}  // namespace

void buildSparksLargeShape(Surface& surface, const RandomSource& random) {
  if (!openShapeSegment(surface, segmentOf(ShapeId::SparksLarge))) return;
  surface.setMix(mixXor);
  surface.setBackMix(backMixLeaveAlone);
  for (int i = 0; i < sparksLargeDots; ++i) {
    // x is drawn before y: the pattern depends on the order of the two calls.
    int32_t x = static_cast<int32_t>(random(1999)) - 999;
    int32_t y = static_cast<int32_t>(random(1999)) - 999;
    surface.move({x, y});
    surface.line({x, y});
  }
  closeShapeSegment(surface);
}

void deleteShape(Surface& surface, int32_t segmentId) { surface.deleteSegment(segmentId); }

std::span<const uint8_t> storedStream(ShapeId id) {
  for (const LibraryShape& shape : libraryShapes())
    if (shape.id == id) return shape.stream();
  return {};
}

void buildShapeLibrary(Surface& surface, const RandomSource& random) {
  for (const LibraryShape& shape : libraryShapes()) {
    if (shape.id == ShapeId::SparksLarge) {
      buildSparksLargeShape(surface, random);
    } else {
      loadShape(surface, shape);
    }
  }
  surface.setShapesBuilt(true);
}

void deleteShapeLibrary(Surface& surface) {
  if (!surface.shapesBuilt()) return;
  const auto shapes = libraryShapes();
  for (size_t i = shapes.size(); i-- > 0;) deleteShape(surface, segmentOf(shapes[i].id));
  surface.setShapesBuilt(false);
}
