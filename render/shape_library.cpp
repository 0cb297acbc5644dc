// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Building and deleting the shape library's segments on the game surface.
#include "render/shape_library.h"

#include "platform/resources.h"
#include "render/shape_data.h"
#include "render/surface.h"
#include "render/surface_error.h"

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the library is built once a run.
bool shapesBuilt = false;

namespace {

// clang-format off
constexpr ShapeSource buildOrder[] = {
    {ShapeId::Planet, 1000},          {ShapeId::NeighbourPlanet, 1014},
    {ShapeId::Shield, 1001},          {ShapeId::CatHead, 1019},
    {ShapeId::Blast, 1002},           {ShapeId::Dart, 1003},
    {ShapeId::Triangle, 1004},        {ShapeId::Heptagram, 1018},
    {ShapeId::TriangleOrb, 1007},     {ShapeId::Arrowhead, 1005},
    {ShapeId::SpikedDiamond, 1006},   {ShapeId::DoublePentagon, 1008},
    {ShapeId::Asterisk, 1009},        {ShapeId::Asteroid, 1010},
    {ShapeId::SparksSmall, 1011},     {ShapeId::SparksMedium, 1012},
    {ShapeId::SparksLarge, 0},
    {ShapeId::CatFace, 1013},         {ShapeId::SolarCollector, 1015},
    {ShapeId::MeowLogo, 1016},        {ShapeId::EscapeShip, 1017},
};

constexpr ShapeId deleteOrder[] = {
    ShapeId::EscapeShip,    ShapeId::MeowLogo,     ShapeId::SolarCollector, ShapeId::CatFace,
    ShapeId::SparksLarge,   ShapeId::SparksMedium, ShapeId::SparksSmall,    ShapeId::Asteroid,
    ShapeId::Asterisk,      ShapeId::DoublePentagon, ShapeId::Arrowhead,    ShapeId::SpikedDiamond,
    ShapeId::TriangleOrb,   ShapeId::Heptagram,    ShapeId::Triangle,       ShapeId::Dart,
    ShapeId::CatHead,       ShapeId::Blast,        ShapeId::Shield,         ShapeId::NeighbourPlanet,
    ShapeId::Planet,
};

// clang-format on

constexpr int sparksLargeDots = 50;

// The start-up goes on with the next shape after a failure, so a segment that did not open
// is left alone rather than filled.
bool openShapeSegment(int32_t segmentId) {
  if (gameSurface().openSegment(segmentId)) return true;
  reportSurfaceError(SurfaceTask::RecordShape);
  return false;
}

void closeShapeSegment() {
  if (!gameSurface().closeSegment()) reportSurfaceError(SurfaceTask::FinishShape);
}

}  // namespace

void loadShapeResource(int32_t segmentId, int resourceId) {
  registerShapeResources();
  if (!openShapeSegment(segmentId)) return;
  gameSurface().putData(findResource(resourceTypeShape, resourceId));
  closeShapeSegment();
}

void buildSparksLargeShape(RandomSource random) {
  if (!openShapeSegment(segmentOf(ShapeId::SparksLarge))) return;
  Surface& surface = gameSurface();
  surface.setMix(mixXor);
  surface.setBackMix(backMixLeaveAlone);
  for (int i = 0; i < sparksLargeDots; ++i) {
    // x is drawn before y: the pattern depends on the order of the two calls.
    int32_t x = static_cast<int32_t>(random(1999)) - 999;
    int32_t y = static_cast<int32_t>(random(1999)) - 999;
    surface.move({x, y});
    surface.line({x, y});
  }
  closeShapeSegment();
}

void deleteShape(int32_t segmentId) { gameSurface().deleteSegment(segmentId); }

void buildShapeLibrary(RandomSource random) {
  for (const ShapeSource& step : buildOrder) {
    if (step.segment == ShapeId::SparksLarge) {
      buildSparksLargeShape(random);
    } else {
      loadShapeResource(segmentOf(step.segment), step.resourceId);
    }
  }
  shapesBuilt = true;
}

void deleteShapeLibrary() {
  if (!shapesBuilt) return;
  for (ShapeId id : deleteOrder) deleteShape(segmentOf(id));
  shapesBuilt = false;
}

std::span<const ShapeSource> shapeBuildOrder() { return buildOrder; }
std::span<const ShapeId> shapeDeleteOrder() { return deleteOrder; }
