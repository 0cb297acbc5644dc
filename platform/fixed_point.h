// Fixed-point and truncation helpers shared by every piece of game arithmetic.
#pragma once

#include <cstdint>

namespace fx {

constexpr int32_t one = 0x10000;  // 1.0 in 16.16

// Arithmetic shift right that keeps the sign (well defined since C++20).
constexpr int32_t shr(int32_t value, int bits) { return value >> bits; }

// Every conversion of a floating-point value to an integer truncates toward zero.
constexpr int32_t truncate(double value) { return static_cast<int32_t>(value); }

}  // namespace fx
