// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Private messages that game code posts to the game window.
#pragma once

inline constexpr int WM_USER = 0x1000;
inline constexpr int WM_PLAYSOUND = WM_USER + 1;      // parameter: the sound id
inline constexpr int WM_HIGHSCORENAME = WM_USER + 2;  // no parameter
inline constexpr int WM_SHOWHELP = WM_USER + 3;       // no parameter
