// Fixed-point and truncation helpers shared by every piece of game arithmetic.
#pragma once

#include <cstdint>

namespace fx {

constexpr int32_t one = 0x10000;  // 1.0 in 16.16

// Arithmetic shift right that keeps the sign (well defined since C++20).
constexpr int32_t shr(int32_t value, int bits) { return value >> bits; }
constexpr int64_t shr64(int64_t value, int bits) { return value >> bits; }

// Every conversion of a floating-point value to an integer truncates toward zero.
constexpr int32_t truncate(double value) { return static_cast<int32_t>(value); }

// 16.16 × integer, keeping the fraction until the final shift.
constexpr int32_t mulInt(int32_t fixed, int32_t value) {
  return static_cast<int32_t>(shr64(static_cast<int64_t>(fixed) * value, 16));
}

constexpr int32_t fromDouble(double value) { return truncate(value * one); }
constexpr double toDouble(int32_t fixed) { return fixed / static_cast<double>(one); }

}  // namespace fx
