// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Fixed-point and truncation helpers shared by every piece of game arithmetic.
#pragma once

#include <cstdint>

namespace fx {

constexpr int32_t one = 0x10000;  // 1.0 in 16.16

// Arithmetic shift right that keeps the sign (well defined since C++20).
constexpr int32_t shr(int32_t value, int bits) { return value >> bits; }

// Every conversion of a floating-point value to an integer truncates toward zero. No value in
// play comes near the ends of the range; beyond them (and for NaN, which gives 0) the result is
// held to the range, since converting such a value is undefined.
constexpr int32_t truncate(double value) {
  if (value != value) return 0;
  if (value <= -2147483649.0) return INT32_MIN;
  if (value >= 2147483648.0) return INT32_MAX;
  return static_cast<int32_t>(value);
}

// Sums and differences of 32-bit terms wrap around instead of overflowing, which is undefined;
// no picture the game draws comes near the ends of the range, where this is all that differs.
constexpr int32_t wrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t wrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace fx
