// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The colours and text sizes the scripted screens draw in.
#pragma once

#include <cstdint>

namespace screen {

inline constexpr uint32_t cyan = 0x00FFFF;
inline constexpr uint32_t yellow = 0xFFFF00;
inline constexpr uint32_t white = 0xFFFFFF;
inline constexpr uint32_t lightRed = 0xFF7F7F;

inline constexpr int32_t fullSize = 0x10000;  // 16.16
inline constexpr int32_t halfSize = 0x8000;

}  // namespace screen
