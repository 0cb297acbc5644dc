// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The Settings record of the profile file: sound, volume, window size and last window position.
#pragma once

#include <cstddef>
#include <cstdint>

// Stored byte for byte (little-endian, 20 bytes), so the layout is fixed and packed.
#pragma pack(push, 1)
struct Settings {
  uint8_t saveMark[3];  // 1, 0, 32 at every save; never examined when read
  uint8_t volume;       // per cent, 0 to 100
  uint32_t soundFlags;  // bit 0: sound off; bit 1: PC speaker instead of the audio card
  int32_t windowSize;   // 0: none chosen yet; 4 to 9: client area side in hundreds of pixels
  int32_t windowX;      // frame position at the last exit; written, never used at start
  int32_t windowY;
};
#pragma pack(pop)

static_assert(sizeof(Settings) == 20);
static_assert(offsetof(Settings, volume) == 3);
static_assert(offsetof(Settings, soundFlags) == 4);
static_assert(offsetof(Settings, windowSize) == 8);
static_assert(offsetof(Settings, windowX) == 12);
static_assert(offsetof(Settings, windowY) == 16);
