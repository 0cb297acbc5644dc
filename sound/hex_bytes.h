// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Byte arrays written as hexadecimal text and turned into bytes by the compiler, which keeps
// the generated data tables at two characters a byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hex_bytes_detail {

constexpr uint8_t nibble(char c) { return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0'; }

}  // namespace hex_bytes_detail

// `text` holds exactly 2·N hexadecimal digits and its terminating zero.
template <size_t N>
consteval std::array<uint8_t, N> hexBytes(const char (&text)[2 * N + 1]) {
  std::array<uint8_t, N> bytes{};
  for (size_t i = 0; i < N; ++i)
    bytes[i] = hex_bytes_detail::nibble(text[2 * i]) << 4 | hex_bytes_detail::nibble(text[2 * i + 1]);
  return bytes;
}
