// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The introduction's view moves: zooming out and panning across the story.
#pragma once

#include <cstdint>

class Surface;

// Scales the view by 0xD6D8 / 65536 about the pixel of the world origin, and asks for a repaint.
void zoomOutStep(Surface& surface);
// Moves the view 20 pixels to the right, and asks for a repaint.
void panRightStep(Surface& surface);
// Scales the view's four scale terms by a 16.16 factor, keeping its translation (the pixel of the
// world origin stays where it is). No repaint is asked for.
void scaleViewAboutOrigin(Surface& surface, int32_t factor);
// Adds `dx` pixels to the view's translation. No repaint is asked for.
void moveView(Surface& surface, int32_t dx);
