// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game's own mixer: the seven sounds, already in the output's format, summed into the
// output's buffers. It knows nothing of the device; the device fills its buffers from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/sound_id.h"

class SoundMixer {
 public:
  // A busy wave sets off several explosions a second, each longer than the gap to the next.
  static constexpr int maxVoices = 8;
  // The level of the samples as they are stored (the volume scale is 0 to this).
  static constexpr int fullLevel = 128;

  // The samples of a sound in the output's format (16-bit, interleaved when the output has
  // more than one channel: the mixer sums samples and never needs to know which is which).
  void setSound(SoundId id, std::vector<int16_t> samples);
  // Forgets every sound and stops every voice.
  void clear();
  // Scales every sample by level / fullLevel, as the volume set in the sound dialog.
  void setLevel(int level);
  int level() const { return level_; }

  // Starts the sound at sample `from` (its first by default), mixed with what already plays;
  // with every voice busy the oldest gives way. False for a sound the mixer does not have, and
  // for a start at or past its end.
  bool start(SoundId id, size_t from = 0);
  // Fills `out` with the playing voices summed and saturated to 16 bits, silence (0) where none
  // plays, and moves the voices on. Returns whether a voice still has samples to give.
  bool mix(std::span<int16_t> out);
  int voices() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    const std::vector<int16_t>* samples;
    size_t position;
  };
  std::map<SoundId, std::vector<int16_t>> sounds_;
  std::vector<Voice> voices_;  // oldest first
  int level_ = fullLevel;
  std::vector<int32_t> sum_;
};
