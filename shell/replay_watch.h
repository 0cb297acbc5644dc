// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Watching a replay in the game window: the Replay menu, files dropped on the window or named on
// the command line, the title while it plays, its speeds, and the box that says why one ended.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

class Game;
class MainFrame;
class ReplayStore;
class ReplayWatch;
class WindowRun;

// The Replay menu after the bar's own menus, the window's drops, and Esc while a replay plays;
// the replays play in `game`, the kept games come from `store` (null: none), and `run` shows its
// boxes. `fileToWatch`, when not empty, is played at once. The watch returned is the frame's
// child, gone with it.
ReplayWatch* installReplayWatch(Game& game, MainFrame& frame, WindowRun& run, const ReplayStore* store,
                                const QString& fileToWatch);

// Plays the bytes of a replay file; a file that is no playable replay gives the box that says why
// and leaves the game as it was. `who` is said in the window title. True when it plays.
bool watchReplay(ReplayWatch& watch, std::span<const uint8_t> file, const QString& who);
bool watchReplayFile(ReplayWatch& watch, const QString& path);

// The window's title for the replay of `who`.
QString replayWindowTitle(const QString& who);
