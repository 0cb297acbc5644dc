// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The Options menu's Sound command.
#pragma once

class GameCommands;
class QWidget;
class SoundOutput;
struct Settings;
class WindowRun;

// The Options menu's Sound command: freezes `game` (waiting at most 3000 ms for it, and going
// on without it), runs the dialog modal to `owner`, keeps what "Done" chose in `settings`, lets
// the game go and restarts `sound` with the settings as they now are (also after "Cancel").
// Returns true for "Done".
bool runSoundDialog(QWidget* owner, WindowRun& run, Settings& settings, GameCommands& game,
                    SoundOutput& sound);
