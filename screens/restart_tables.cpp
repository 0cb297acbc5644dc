// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The fixed tables of the restart codes. Changing any entry invalidates every code already given out.
#include "screens/restart_code.h"

// clang-format off
const std::array<uint8_t, 32> restartSubstitution = {
    16,  5, 18,  6, 31, 14, 30, 26,
    12,  2, 17, 20, 23, 28, 15, 29,
    13,  1,  3, 19,  9,  7,  0, 10,
    27, 24, 22, 11,  4, 25,  8, 21,
};

const std::array<uint8_t, 32> restartSubstitutionInverse = {
    22, 17,  9, 18, 28,  1,  3, 21,
    30, 20, 23, 27,  8, 16,  5, 14,
     0, 10,  2, 19, 11, 31, 26, 12,
    25, 29,  7, 24, 13, 15,  6,  4,
};

// Digits 2..9 and the letters without I and O, which read too much like 1 and 0.
const std::array<char, 32> restartAlphabet = {
    '7', 'N', 'W', 'Y', '6', 'C', 'J', 'B',
    '2', 'V', '4', 'H', 'S', '5', 'X', 'K',
    'Q', 'A', 'L', '3', '9', 'F', 'D', 'T',
    'R', 'P', 'M', 'G', 'Z', '8', 'E', 'U',
};

constexpr uint8_t notASymbol = 0xFF;
constexpr uint8_t no = notASymbol;

const std::array<uint8_t, 36> restartSymbolValues = {
//   0   1   2   3   4   5   6   7   8   9
    no, no,  8, 19, 10, 13,  4,  0, 29, 20,
//   A   B   C   D   E   F   G   H   I   J   K   L   M
    17,  7,  5, 22, 30, 21, 27, 11, no,  6, 15, 18, 26,
//   N   O   P   Q   R   S   T   U   V   W   X   Y   Z
     1, no, 25, 16, 24, 12, 23, 31,  9,  2, 14,  3, 28,
};
// clang-format on
