// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Placing the installer's dialogs, which the desktop owns, in the middle of the screen.
#pragma once

class QWidget;

// Sizes `window` to its contents and moves it to (screen size - window size) / 2 on each axis.
void centreOnScreen(QWidget& window);
