// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The introduction's still pictures.
#include "screens/intro_objects.h"

#include "render/shape_library.h"
#include "render/surface.h"
#include "render/surface_error.h"

// clang-format off
//                                     segment                               radius  scale    colour?  colour    reports draw
const PictureStyle introLogoStyle      {segmentOf(ShapeId::MeowLogo),        0,      0x8000,  true,    0xFF7F7F, false};
// With hasColour false the 0 is not black: draw() skips setColor and leaves the surface's colour
// alone.
const PictureStyle introCollectorStyle {segmentOf(ShapeId::SolarCollector),  80,     0x10000, false,   0,        false};
const PictureStyle introNeighbourStyle {segmentOf(ShapeId::NeighbourPlanet), 80,     0x10000, false,   0,        false};
// The only style here whose failed draw is reported.
const PictureStyle introCatFaceStyle   {segmentOf(ShapeId::CatFace),         0,      0x10000, true,    0xBFBFBF, true};
// clang-format on

IntroPicture::IntroPicture(World& w, const PictureStyle& style, int32_t startX, int32_t startY)
    : GameObject(w, style.segmentId, startX, startY, style.radius, 1, 1), style_(style) {
  // Inside a constructor this call reaches IntroPicture::draw, which is enough because the classes
  // below do not override it.
  draw();
}

IntroPicture::~IntroPicture() { retire(); }

void IntroPicture::tick() {
  // Comes back by itself after a repaint.
  if (!drawn) draw();
}

void IntroPicture::draw() {
  // Computed only when the picture is about to appear; the call that takes it away reuses the same
  // matrix and so lands on the same place.
  if (!drawn) matrix = placementMatrix(x, y, style_.scale);
  Surface& surface = world().surface();
  if (!surface.setModelTransform(matrix)) reportSurfaceError(surface, SurfaceTask::PlaceShape);
  if (style_.hasColour) surface.setColor(style_.colour);
  // The draw stands first in the condition, so it runs for every style; the flag only decides
  // whether a failure is reported.
  if (!surface.drawSegment(segmentId) && style_.reportsDrawFailure)
    reportSurfaceError(surface, SurfaceTask::DrawShape);
  // Flips even after a failed draw, so tick() does not retry a failing picture every tick.
  drawn = !drawn;
}

// The base holds the style by reference, so it must outlive the picture, as these namespace-scope
// constants do.
IntroLogo::IntroLogo(World& w, int32_t startX, int32_t startY)
    : IntroPicture(w, introLogoStyle, startX, startY) {}
IntroCollector::IntroCollector(World& w, int32_t startX, int32_t startY)
    : IntroPicture(w, introCollectorStyle, startX, startY) {}
IntroNeighbour::IntroNeighbour(World& w, int32_t startX, int32_t startY)
    : IntroPicture(w, introNeighbourStyle, startX, startY) {}
IntroCatFace::IntroCatFace(World& w, int32_t startX, int32_t startY)
    : IntroPicture(w, introCatFaceStyle, startX, startY) {}
