// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Sizing and placing the frame for the chosen window size, and the Window size menu's check marks.
#pragma once

class GameCommands;
class MainFrame;
class WindowRun;

// The frame's decorations around the client, in pixels.
struct FrameDecorations {
  int titleBarHeight;
  int menuHeight;
  int borderWidth;
  int borderHeight;
};
// From the frame's real geometry once the desktop has shown it; before that from the style.
FrameDecorations measureFrameDecorations(const MainFrame& frame);

// The largest size that fits the screen height, then applyWindowSize.
void chooseDefaultWindowSize(MainFrame& frame, GameCommands& game, WindowRun& run);
// Clamps and stores `windowSize` in the run's settings, then, holding the game (1000 ms at most,
// or nothing more changes), sizes, places, shows and activates the frame (full screen when that
// was chosen), lays the surface out on its device pixels and resets the view.
void applyWindowSize(MainFrame& frame, GameCommands& game, WindowRun& run, int windowSize);
// After the window moved to a screen of another device pixel ratio: the surface laid out anew,
// holding the game as applyWindowSize does, and a repaint.
void relayOutField(MainFrame& frame, GameCommands& game);
// Checks the item of `windowSize` and clears the other five.
void updateWindowSizeMenu(MainFrame& frame, int windowSize);
