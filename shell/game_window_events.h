// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game window's event handler: menu commands, paint, mouse, holds and the game's requests.
#pragma once

class GameCommands;
class QEvent;
class SoundOutput;

// True while the hold taken when the window lost activation, or was minimised, is in force.
bool activationHoldInForce();
bool minimiseHoldInForce();

// What the event handler reaches: the game's commands and the sound. createGameWindows connects the
// real ones; a test may connect fakes while the window exists.
void connectGameWindowEvents(GameCommands& commands, SoundOutput& output);

// True when the event was handled here; false leaves it to Qt's default processing.
bool handleGameWindowEvent(QEvent* event);

// Esc's way out of full screen, on the connected game.
void leaveFullScreen();
// The field went to a screen of another pixel ratio, or was resized in full screen: it is laid
// out anew, holding the connected game.
void fieldGeometryChanged();

// True when the player agrees to end the game in progress (or no game is in progress).
bool confirmQuit();
// Ends the message loop once the events before it have been handled.
void postQuitMessage();
// True once the quit message has ended the message loop (and with it any dialog's loop).
bool quitPosted();
// The program is ending: a name request still queued, or made from now on, is answered at once
// with an empty name (the dialog's own empty answer) instead of asking.
void answerNameRequestsUnasked();
// True once the quit was posted or the program began to end otherwise: no window is shown any
// more.
bool programEnding();
// Gives back every hold the user-interface thread has on the game.
void releaseAllHolds();
