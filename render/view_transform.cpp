// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// View transform arithmetic: world to window pixels and back, and choosing a window size.
#include "render/view_transform.h"

#include <algorithm>

#include "platform/game_window.h"
#include "render/field_layout.h"
#include "render/surface.h"
#include "render/surface_error.h"

Matrix viewTransformFor(int windowSize) {
  Matrix view = identityMatrix;
  // Integer division on purpose: the scale is a little under N/20 for every N but 5, which
  // keeps world x = 1000 inside the last pixel column.
  int32_t scale = (windowSize * 32768) / 10;
  view.m11 = scale;
  view.m22 = scale;
  view.m31 = 50 * windowSize;
  view.m32 = 50 * windowSize;
  return view;
}

int playfieldWindowSize(const Surface& surface) { return clampWindowSize(surface.windowWidth() / 100); }

void resetViewTransform(Surface& surface) {
  // The size the window has, not the one last chosen: a choice made while the game could not be
  // had is stored (and saved) without resizing the window, and the user-interface thread stores
  // it while this may run on the game thread.
  surface.setViewMatrix(viewTransformFor(playfieldWindowSize(surface)));
  surface.window().invalidate();
}

void layOutPlayfield(Surface& surface, const FieldLayout& layout) {
  surface.resize(layout.surfaceWidth, layout.surfaceHeight);
  surface.setDeviceScale(layout.deviceSide, layout.windowSide);
  surface.setStrokeWidth(layout.strokeWidth);
}

void resizePlayfield(Surface& surface, int windowSize) {
  layOutPlayfield(surface, windowedField(windowSize, 1.0));
  resetViewTransform(surface);
}

Point windowToWorld(Surface& surface, Point pixel) {
  if (!surface.setModelTransform(identityMatrix, TransformMode::Replace)) {
    reportSurfaceError(surface, SurfaceTask::ResetTransform);
  }
  return surface.deviceToWorld(pixel);
}

int defaultWindowSize(int screenHeight, int titleBarHeight, int menuHeight, int dialogBorderHeight) {
  return (screenHeight - 10 - titleBarHeight - menuHeight - 2 * dialogBorderHeight) / 100;
}

int clampWindowSize(int windowSize) { return std::clamp(windowSize, smallestWindowSize, largestWindowSize); }
