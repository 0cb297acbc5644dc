// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What the high-score name entry keeps of a typed character.
#pragma once

#include <cstdint>

inline constexpr int droppedCharacter = -1;

// The typed character upper-cased, or `droppedCharacter` when the stroke font has no glyph for
// it (codes of 128 or more are looked up at index 0): a name holds only what the game can draw.
int nameCharFilter(uint32_t character);
