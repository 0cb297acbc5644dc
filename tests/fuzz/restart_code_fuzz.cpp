// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Fuzzes the restart-code decoder with any text a player could type, and checks it against the encoder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/restart_game.h"
#include "screens/restart_code.h"
#include "world/shield.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The dialog hands the decoder a zero-terminated text: everything up to the first zero byte.
  std::string typed(reinterpret_cast<const char*>(data), size);
  typed.resize(std::strlen(typed.c_str()));
  std::string text = typed;
  const uint32_t value = decodeRestartCode(text.data());

  if (value != 0) {
    // Only a six-symbol text decodes, and it is the one code the encoder makes for its numbers:
    // the scramble is a bijection, so no two texts carry the same value.
    if (typed.size() != 6 || (value >> 16) != restartCheckValue) std::abort();
    char again[7];
    encodeRestartCode((value >> 8) & 0xFF, value & 0xFF, again);
    if (text != again) std::abort();
    const RestartPoint start = restartPointOf(value);
    if (start.wave < 0 || start.wave > lastRestartWave || start.shield < 0 ||
        start.shield > fullShieldStrength)
      std::abort();
  }

  // Every pair of numbers the encoder is given comes back, held to 255.
  if (size >= 8) {
    uint32_t wave, shield;
    std::memcpy(&wave, data, 4);
    std::memcpy(&shield, data + 4, 4);
    char code[7];
    encodeRestartCode(wave, shield, code);
    const uint32_t decoded = decodeRestartCode(code);
    if (decoded != ((restartCheckValue << 16) | (std::min(wave, 255u) << 8) | std::min(shield, 255u)))
      std::abort();
  }
  return 0;
}
