// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The program's run on the user-interface thread: start-up, event loop and shutdown.
#pragma once

#include "shell/profile.h"

// The whole program: reads the command line (--help, --version, --xdg-profile), connects to the
// window system and runs the game. Returns 0; a command line it cannot take ends the process.
int runTibbon(int argc, char** argv);

// The run with a QApplication already in place (tests bring their own): start-up, the message
// loop, the save at exit and the shutdown. Returns 0; a game thread that had to be left behind
// ends the process there and then, with 0.
int runGameProgram(ProfilePlace profilePlace = ProfilePlace::StartUpDirectory);

class Game;
class World;

// The same run of `game`, which outlives it.
int runGame(Game& game, ProfilePlace profilePlace = ProfilePlace::StartUpDirectory);

// Start-up: the profile (in `profilePlace`), the window on the game's surface and its first frame,
// the shapes, the game thread and its timer; false when a step stopped it (its message has been
// shown).
bool startUp(Game& game, ProfilePlace profilePlace);
// The save at exit: the settings with the frame's position.
void saveSettingsAtExit(World& world);
// Shutdown: the game thread ended (or left behind when stuck), then the shapes, the sound, the
// help window and the game's windows released. Returns only when the game thread ended by itself.
void shutDown(Game& game);
