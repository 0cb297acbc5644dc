// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Device pixels of the top-level window and the logical pixels a widget repaints in.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

// The device pixels `device` of the window as a logical rectangle of a widget of `size` whose
// top-left corner lies at `offset` (whole logical pixels) on the window, for a repaint that must
// reach every one of them. Qt scales a logical region to device pixels by rounding: each edge to
// the nearest pixel when it clips the painting, the corner and the size each on its own when it
// hands the region to the window system (in the coordinates of the window, or of the widget's
// own native window). A rectangle of whole logical pixels just around `device` can lose its first
// or last device row either way at a fractional ratio; one more logical pixel on each side keeps
// the rows inside, and at the widget's far edges, where the repaint cannot grow, its near edge
// moves back until the rounded size reaches the last row.
QRect logicalRepaintRect(const QRect& device, qreal ratio, QPoint offset, QSize size);

// The device pixels Qt repaints for a logical rectangle `logical` of the window, under each of
// its two roundings; a widget at `offset` in a native window of its own flushes in that window's
// coordinates.
QRect clippedOnDevice(const QRect& logical, qreal ratio);
QRect flushedOnDevice(const QRect& logical, qreal ratio, QPoint offset);

// The smallest rectangle of whole pixels that holds `r`.
QRect wholePixelsAround(const QRectF& r);
