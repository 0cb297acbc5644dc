// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The drawing surface's error texts: what failed and the surface's code for why, in an error box.
#include "render/surface_error.h"

#include <cstdio>

#include "platform/error_report.h"
#include "render/surface.h"

namespace {

const char* describe(SurfaceTask task) {
  switch (task) {
    case SurfaceTask::RecordShape:
      return "Recording a shape";
    case SurfaceTask::FinishShape:
      return "Finishing a shape";
    case SurfaceTask::PlaceShape:
      return "Placing a shape";
    case SurfaceTask::DrawShape:
      return "Drawing a shape";
    case SurfaceTask::ResetTransform:
      return "Resetting the drawing transform";
  }
  return "Drawing";
}

}  // namespace

void reportSurfaceError(const Surface& surface, SurfaceTask task) {
  char text[160];
  std::snprintf(text, sizeof text, "%s failed (%lX)", describe(task),
                static_cast<unsigned long>(surface.lastError()));
  reportError(surface.window(), text);
}
