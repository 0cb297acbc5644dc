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

int playfieldWindowSize() { return clampWindowSize(gameSurface().windowWidth() / 100); }

void resetViewTransform() {
  // The size the window has, not the one last chosen: a choice made while the game could not be
  // had is stored (and saved) without resizing the window, and the user-interface thread stores
  // it while this may run on the game thread.
  gameSurface().setViewMatrix(viewTransformFor(playfieldWindowSize()));
  gameWindow().invalidate();
}

void layOutPlayfield(const FieldLayout& layout) {
  Surface& surface = gameSurface();
  surface.resize(layout.surfaceWidth, layout.surfaceHeight);
  surface.setDeviceScale(layout.deviceSide, layout.windowSide);
  surface.setStrokeWidth(layout.strokeWidth);
}

void resizePlayfield(int windowSize) {
  layOutPlayfield(windowedField(windowSize, 1.0));
  resetViewTransform();
}

Point windowToWorld(Point pixel) {
  Surface& surface = gameSurface();
  if (!surface.setModelTransform(identityMatrix, TransformMode::Replace)) {
    reportSurfaceError(SurfaceTask::ResetTransform);
  }
  return surface.deviceToWorld(pixel);
}

int defaultWindowSize(int screenHeight, int titleBarHeight, int menuHeight, int dialogBorderHeight) {
  return (screenHeight - 10 - titleBarHeight - menuHeight - 2 * dialogBorderHeight) / 100;
}

int clampWindowSize(int windowSize) { return std::clamp(windowSize, smallestWindowSize, largestWindowSize); }
