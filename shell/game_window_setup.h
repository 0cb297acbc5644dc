// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Making and releasing the run's game window, connected to the real game and sound.
#pragma once

// Makes `gamePointer`, the pointer shown over the field, for the primary screen.
void loadGamePointer();

class Game;
class GameCommands;

// Creates the frame and client on the game's surface, invisible, and their event handler on the
// game and the real sound, and makes them the window game code reaches.
void createGameWindows(Game& game);
// Hands game code the do-nothing window again and destroys the frame, the client, their event
// handler and the pointer.
void destroyGameWindows();

// Gives back every hold the user-interface thread has on the game, the window's among them.
void releaseAllHolds(GameCommands& game);
