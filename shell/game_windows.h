// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game window of the run: frame, client, the game-window interface on them, and the pointer.
#pragma once

class ClientWidget;
class MainFrame;
class QtGameWindow;

// Null before creation and after destruction.
MainFrame* mainFrame();
ClientWidget* clientWindow();
QtGameWindow* qtGameWindow();

// Makes `gamePointer`, the pointer shown over the field, for the primary screen.
void loadGamePointer();

// Creates the frame and client, invisible, and makes them the window game code reaches.
void createGameWindows();
// Hands game code the do-nothing window again and destroys the frame and client, and the pointer.
void destroyGameWindows();
