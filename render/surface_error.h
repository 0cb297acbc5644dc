// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The drawing surface's error report, callable from any thread.
#pragma once

class Surface;

// What the game was doing with the surface when one of its calls failed.
enum class SurfaceTask {
  RecordShape,     // opening a segment
  FinishShape,     // closing it
  PlaceShape,      // setting the model transform before a draw
  DrawShape,       // drawing a segment
  ResetTransform,  // the identity model transform before a pixel is mapped back to the world
};

// "<task> failed (<code>)", the code being the surface's last error in hexadecimal.
void reportSurfaceError(const Surface& surface, SurfaceTask task);
