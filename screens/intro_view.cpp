// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The introduction's changes of the view: zooming about the world origin's pixel and panning.
#include "screens/intro_view.h"

#include "platform/game_window.h"
#include "render/matrix.h"
#include "render/surface.h"
#include "screens/intro_story.h"

namespace {

constexpr int32_t zoomOutFactor = 0xD6D8;  // 55000 / 65536, about 0.8392
constexpr int32_t panStep = 20;            // pixels

}  // namespace

void scaleViewAboutOrigin(Surface& surface, int32_t factor) {
  Matrix view = surface.viewMatrix();
  // Scaling about the pixel (M31, M32) leaves the translation as it was.
  scaleMatrix(view, factor, factor, {view.m31, view.m32});
  surface.setViewMatrix(view);
}

void moveView(Surface& surface, int32_t dx) {
  Matrix view = surface.viewMatrix();
  const Matrix translation{0x10000, 0, 0, 0, 0x10000, 0, dx, 0, 1};
  surface.setViewMatrix(combine(view, translation));
}

void zoomOutStep(Surface& surface) {
  scaleViewAboutOrigin(surface, zoomOutFactor);
  surface.window().invalidate();
}

void panRightStep(Surface& surface) {
  moveView(surface, panStep);
  surface.window().invalidate();
}
