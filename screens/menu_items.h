// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The menu item that the screens switch on and off. The shell's menu gives the item this id, so
// the screens can name it without knowing the menu.
#pragma once

inline constexpr int menuPause = 206;
