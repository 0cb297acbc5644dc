// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Where the run's game window is found: frame, client, the game-window interface on them and the
// event handler. Whoever makes them registers them; the window's own code only looks them up.
#pragma once

class ClientWidget;
class GameWindowEvents;
class MainFrame;
class QtGameWindow;

// Null before registration and after the windows are gone.
MainFrame* mainFrame();
ClientWidget* clientWindow();
QtGameWindow* qtGameWindow();
GameWindowEvents* gameWindowEvents();

// Registers the run's windows and their event handler (all null: gone). Not owned.
void registerGameWindows(MainFrame* frame, QtGameWindow* window, GameWindowEvents* events);
