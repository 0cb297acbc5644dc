// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Encoding, decoding and the start-up self-check of restart codes.
#include "screens/restart_code.h"

#include <cstring>

#include "platform/error_report.h"

namespace {

constexpr int rounds = 10;
constexpr int groups = 6;
constexpr int groupBits = 5;

uint32_t group(uint32_t value, int j) { return (value >> (groupBits * j)) & 31u; }

// The value of one character of a code, above 31 when it is no symbol.
uint32_t symbolValue(std::span<const uint8_t, 36> values, char c) {
  if (c >= '0' && c <= '9') return values[c - '0'];
  if (c >= 'A' && c <= 'Z') return values[10 + (c - 'A')];
  return 0xFFu;
}

// ASCII only: the codes and their alphabet are plain capitals and digits, whatever the locale.
void upperCase(char* text) {
  for (; *text; ++text)
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

}  // namespace

void encodeRestartCode(uint32_t wave, uint32_t shield, char* code) {
  if (wave > 255) wave = 255;
  if (shield > 255) shield = 255;
  uint32_t v = (restartCheckValue << 16) | (wave << 8) | shield;
  for (int round = 0; round < rounds; ++round) {
    uint32_t t[groups];
    for (int j = 0; j < groups; ++j) t[j] = restartSubstitution[group(v, j)];
    // Bit b of t_j lands at bit 29 - (6b + j): the transposition spreads every group over all six.
    v = 0;
    for (int b = 0; b < groupBits; ++b)
      for (const uint32_t tj : t) v = (v << 1) | ((tj >> b) & 1u);
  }
  for (int i = 0; i < groups; ++i) code[i] = restartAlphabet[group(v, i)];
  code[groups] = '\0';
}

uint32_t decodeRestartCode(char* text) {
  if (std::strlen(text) != groups) return 0;
  upperCase(text);
  uint32_t v = 0;
  for (int i = groups - 1; i >= 0; --i) {
    const uint32_t value = symbolValue(restartSymbolValues, text[i]);
    if (value > 31) return 0;
    v = (v << groupBits) | value;
  }
  for (int round = 0; round < rounds; ++round) {
    uint32_t u[groups] = {};
    for (int pass = 0; pass < groupBits; ++pass) {
      for (int k = groups - 1; k >= 0; --k) {
        u[k] = (u[k] << 1) | (v & 1u);
        v >>= 1;
      }
    }
    v = 0;
    for (int j = groups - 1; j >= 0; --j) v = (v << groupBits) | restartSubstitutionInverse[u[j]];
  }
  return (v >> 16) == restartCheckValue ? v : 0;
}

const RestartTables& builtInRestartTables() {
  static const RestartTables tables{restartSubstitution, restartSubstitutionInverse, restartAlphabet,
                                    restartSymbolValues};
  return tables;
}

bool checkRestartTables(GameWindow& window, const RestartTables& tables) {
  bool agree = true;
  for (uint32_t i = 0; i < 32; ++i) {
    const uint32_t substituted = tables.substitution[i];
    if (substituted > 31 || tables.substitutionInverse[substituted] != i) agree = false;
  }
  auto symbolMatches = [&](char c) {
    const uint32_t value = symbolValue(tables.symbolValues, c);
    return value > 31 || tables.alphabet[value] == c;
  };
  for (char c = '0'; c <= '9'; ++c) agree = agree && symbolMatches(c);
  for (char c = 'A'; c <= 'Z'; ++c) agree = agree && symbolMatches(c);
  if (!agree)
    reportError(
        window,
        "Internal data error; executable file may be corrupt.  Try re-installing from original disk.");
  return agree;
}
