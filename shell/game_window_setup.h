// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Making and releasing the run's game window, connected to the real game and sound.
#pragma once

// Makes `gamePointer`, the pointer shown over the field, for the primary screen.
void loadGamePointer();

// Creates the frame and client, invisible, and their event handler on the real game and sound,
// and makes them the window game code reaches.
void createGameWindows();
// Hands game code the do-nothing window again and destroys the frame, the client, their event
// handler and the pointer.
void destroyGameWindows();

// Gives back every hold the user-interface thread has on the game, the window's among them.
void releaseAllHolds();
