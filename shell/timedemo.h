// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The timed replay: a replay played as fast as the window takes its frames, with the figures.
#pragma once

class Game;

#include <QString>

class MainFrame;

// Plays the replay file as fast as it can, each tick's frame drawn and presented to `frame`,
// then prints the frames per second and the frame-time percentiles on standard output. Returns
// the program's exit status: 0, or 1 when the file would not play or went another way.
int playTimedemo(Game& game, MainFrame& frame, const QString& path);
