// The window icon and the game pointer, drawn in code.
#pragma once

#include <QCursor>
#include <QIcon>

// The planet inside its shield, with a blast beside it.
QIcon makeGameIcon();
// A crosshair with an open centre, hot spot in the middle, visible on black and on light colours.
QCursor makeGamePointer();
