// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The window icon and the game pointer, drawn in code.
#pragma once

#include <QCursor>
#include <QIcon>

// The planet inside its shield, with a blast beside it.
QIcon makeGameIcon();
// A crosshair with an open centre, hot spot in the middle, visible on black and on light colours;
// drawn on the device pixels of a screen of the given device pixel ratio, so that it is as large
// there as 31 pixels are at ratio 1 and its strokes stay sharp.
QCursor makeGamePointer(qreal ratio = 1);
