// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The check of the device pixel ratio, in floating point so that no ratio overflows it.
#include "launch/pixel_ratio.h"

#include <cmath>

const char* unusablePixelRatio(double ratio, double screenWidth, double screenHeight, int smallestField,
                               int largestField) {
  if (!std::isfinite(ratio) || ratio <= 0) return "it is not a finite number above zero";
  const double smallest = smallestField * ratio;
  if (smallest < smallestFieldSide)
    return "the smallest window would show its field in too few device pixels";
  if (largestField * ratio > largestSurfaceSide)
    return "the window's field would be larger than memory can hold";
  // The field's height and a border of one logical pixel above and below it must be on the screen;
  // a screen's size in device pixels may be a ratio's width off from its logical size times it.
  const bool screenKnown = screenWidth > 0 || screenHeight > 0;
  if (screenKnown && (smallest > screenWidth + ratio || smallest + 2 * ratio > screenHeight + ratio))
    return "the smallest window would be larger than the screen";
  return nullptr;
}
