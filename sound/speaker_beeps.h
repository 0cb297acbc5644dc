// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The PC-speaker form of the sounds: a few beeps each, played as square waves.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sound_id.h"

struct Beep {
  int frequency;  // Hz
  int duration;   // ms
};

// The beeps of one sound, in order; empty for the sounds that have none and for unknown ids.
std::span<const Beep> speakerBeeps(SoundId id);

// Peak deviation from silence of the square waves: a speaker has no volume control.
inline constexpr int speakerLevel = 64;

// The beeps of the sound one after another as unsigned 8-bit mono samples at `sampleRate`;
// empty when the sound has no beeps.
std::vector<uint8_t> speakerWave(SoundId id, int sampleRate);
