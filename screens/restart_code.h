// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Restart codes: the six-character text that carries a finished wave and the shield, and its tables.
#pragma once

#include <array>
#include <cstdint>
#include <span>

class GameWindow;

// Bits 29..16 of every code value; codes made with another value are refused.
inline constexpr uint32_t restartCheckValue = 10903;

extern const std::array<uint8_t, 32> restartSubstitution;
extern const std::array<uint8_t, 32> restartSubstitutionInverse;
// The symbol of each 5-bit value (no terminating zero).
extern const std::array<char, 32> restartAlphabet;
// The 5-bit value of '0'..'9' (entries 0..9) and of 'A'..'Z' (entries 10..35); above 31 for the
// characters that are not symbols.
extern const std::array<uint8_t, 36> restartSymbolValues;

// Writes six symbols and a terminating zero to `code`; values above 255 are written as 255.
void encodeRestartCode(uint32_t wave, uint32_t shield, char* code);

// The 30-bit code value of a zero-terminated text, or 0 when it is not a valid code.
// Upper-cases the text in place.
uint32_t decodeRestartCode(char* text);

// A view of the four tables, so that the self-check can be run on other copies of them.
struct RestartTables {
  std::span<const uint8_t, 32> substitution;
  std::span<const uint8_t, 32> substitutionInverse;
  std::span<const char, 32> alphabet;
  std::span<const uint8_t, 36> symbolValues;
};

const RestartTables& builtInRestartTables();

// True when the tables agree with each other; otherwise reports the corrupt program in `window`
// and returns false, and the start-up ends the program.
bool checkRestartTables(GameWindow& window, const RestartTables& tables = builtInRestartTables());
