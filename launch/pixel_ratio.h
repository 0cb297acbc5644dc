// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Whether a screen's device pixel ratio leaves room for the game's window at all.
#pragma once

// The largest side of a drawing surface, in device pixels: two 32-bit buffers of this side
// (back and front) take 2 GiB, the most a desktop machine can be asked for.
inline constexpr double largestSurfaceSide = 16384;
// The smallest field worth a window, in device pixels: below it a hostile is a dot or nothing.
inline constexpr double smallestFieldSide = 100;

// Why a window whose square field is `smallestField` to `largestField` logical pixels gives no
// usable window at device pixel ratio `ratio` on a screen of `screenWidth` by `screenHeight`
// device pixels (0 by 0 when unknown); null when it serves. Unusable: a ratio that is not a
// finite number above zero, a smallest field under smallestFieldSide device pixels, one larger
// than the screen, or a largest one beyond largestSurfaceSide.
const char* unusablePixelRatio(double ratio, double screenWidth, double screenHeight, int smallestField,
                               int largestField);
