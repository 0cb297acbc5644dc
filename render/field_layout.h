// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Where the playfield lies on the window's device pixels: in a window at a device pixel ratio, or
// as the largest square of a full screen; and the window pixel under a device pixel.
#pragma once

#include "render/matrix.h"

struct FieldLayout {
  int windowSide = 0;  // 100·N: window pixels across the field, the units of the view
  int deviceSide =
      0;  // device pixels across the field: the surface's device scale is deviceSide / windowSide
  int surfaceWidth = 0;  // the drawing surface, in device pixels
  int surfaceHeight = 0;
  int left = 0;  // the surface's top-left corner, in device pixels from the client's top-left
  int top = 0;
  // The field's left and top edges and its side in device pixels, exactly (a window at a
  // fractional ratio puts them between pixels), and the window rows from that top edge down to
  // world y = -1000; clicks are mapped through these.
  double fieldLeft = 0;
  double fieldTop = 0;
  double fieldSide = 0;
  int windowRows = 0;
  // The side in device pixels of the square a line's pixel is drawn as: 1, unless the desktop
  // shows the window's pixels scaled down (see strokeWidthFor).
  int strokeWidth = 1;
};

// A window of size N at device pixel ratio `ratio`: the client area of 100·N by 100·N + 2 window
// pixels, the surface covering all of it (the two rows above the field included). A fractional
// ratio can leave the client half a device row more than its window shows: `visibleRows`, when
// given, is the number of device rows the window shows of it, and the surface keeps to them.
FieldLayout windowedField(int windowSize, double ratio, int visibleRows = 0);

// Full screen of `width` × `height` device pixels: the largest square that fits, centred; the
// surface is that square.
FieldLayout fullScreenField(int windowSize, int width, int height);

// The stroke that survives the desktop's scaling: a compositor that scales the window's buffer by
// `bufferScaling` on its way to the screen (0 when unknown) keeps a line only where it spans at
// least one of the buffer pixels it samples, one every 1 / bufferScaling. 1 when nothing is
// scaled down.
int strokeWidthFor(double bufferScaling);

// The window pixel (from the field's bottom-left, y up) whose area holds the centre of the
// client's device pixel (column x, row y from the top-left). In a window at any ratio that is the
// pixel the same pointer position gives at ratio 1.
Point windowPixelAt(const FieldLayout& f, int deviceX, int deviceY);
