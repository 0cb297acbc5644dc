// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Full screen and back: the field as the largest square of the screen, drawn at that size; the
// stored window size stays for the window.
#pragma once

#include <QPoint>

class GameCommands;
class MainFrame;
class WindowRun;

// Shows the frame covering the screen, or as the window of the stored size where it stood before,
// holding the game (1000 ms at most, or nothing changes); then the window is painted anew. The
// view stays as it is, so an introduction keeps its zoom. The run keeps the choice, for the save.
void setFullScreen(MainFrame& frame, GameCommands& game, WindowRun& run, bool on);
// F11 and the Options menu's "Full screen".
void toggleFullScreen(MainFrame& frame, GameCommands& game, WindowRun& run);
// Checks "Full screen" while the frame covers the screen.
void updateFullScreenMenu(MainFrame& frame);

// Where the frame stands as a window (its place before full screen while it covers the screen).
QPoint windowedFramePosition(const MainFrame& frame);
// Where the window goes back to when full screen ends.
void rememberWindowedPosition(MainFrame& frame, QPoint position);
