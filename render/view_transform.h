// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The view transform from the world square onto the client area, and the window-size arithmetic.
#pragma once

#include "render/matrix.h"

class Surface;

inline constexpr int smallestWindowSize = 4;
inline constexpr int largestWindowSize = 9;

// The view for a client area 100·N pixels wide: scale (N·32768) div 10 in 16.16 on both axes,
// the world origin 50·N pixels from the left and bottom edges.
Matrix viewTransformFor(int windowSize);

// The window size N the game surface is laid out for (100·N window pixels wide), which a choice
// stored while the game could not be had leaves as it was.
int playfieldWindowSize(const Surface& surface);

// Sets the view for the size of the game surface (100·N window pixels wide for window size N), replacing
// any change made to it, and asks for a repaint of the whole client area.
void resetViewTransform(Surface& surface);

struct FieldLayout;

// Holding the game: the surface sized and scaled for `layout`, in device pixels. The view, in
// window pixels, stays as it is: a move to a screen of another ratio must not undo a view the
// game has changed.
void layOutPlayfield(Surface& surface, const FieldLayout& layout);
// Holding the game: the surface for window size N at device pixel ratio 1, 100·N by 100·N + 2
// pixels (the two rows above the square lie beyond world y = 1000), and the view reset for it.
void resizePlayfield(Surface& surface, int windowSize);

// The world point under a client pixel (counted from the bottom-left, y up), through the inverse
// of whatever view is in force.
Point windowToWorld(Surface& surface, Point pixel);

// The largest size whose client area fits the screen height with 10 pixels to spare; not clamped.
int defaultWindowSize(int screenHeight, int titleBarHeight, int menuHeight, int dialogBorderHeight);
// Into 4..9.
int clampWindowSize(int windowSize);
