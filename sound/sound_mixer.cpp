// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Summing the voices into the output's buffer.
#include "sound/sound_mixer.h"

#include <algorithm>
#include <limits>
#include <utility>

void SoundMixer::setSound(SoundId id, std::vector<int16_t> samples) {
  // A voice may point at the sound being replaced.
  std::erase_if(voices_, [this, id](const Voice& v) { return v.samples == &sounds_[id]; });
  sounds_[id] = std::move(samples);
}

void SoundMixer::clear() {
  voices_.clear();
  sounds_.clear();
}

void SoundMixer::setLevel(int level) { level_ = std::clamp(level, 0, fullLevel); }

bool SoundMixer::start(SoundId id, size_t from) {
  const auto found = sounds_.find(id);
  if (found == sounds_.end() || from >= found->second.size()) return false;
  if (voices_.size() >= static_cast<size_t>(maxVoices)) voices_.erase(voices_.begin());
  voices_.push_back({&found->second, from});
  return true;
}

bool SoundMixer::mix(std::span<int16_t> out) {
  sum_.assign(out.size(), 0);
  for (Voice& voice : voices_) {
    const std::vector<int16_t>& samples = *voice.samples;
    const size_t count = std::min(out.size(), samples.size() - voice.position);
    // Each voice is scaled before the sum, rounding towards zero, as SDL scales a stream it mixes.
    for (size_t i = 0; i < count; ++i) sum_[i] += samples[voice.position + i] * level_ / fullLevel;
    voice.position += count;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.position >= v.samples->size(); });
  constexpr int32_t low = std::numeric_limits<int16_t>::min();
  constexpr int32_t high = std::numeric_limits<int16_t>::max();
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(sum_[i], low, high));
  return !voices_.empty();
}
