// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The sounds asked for while the output is still opening, and how far into each one the output
// starts it once it is open: where it would be by then had the output been open all along.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound_id.h"

template <typename Source>
class PendingSounds {
 public:
  using Clock = std::chrono::steady_clock;
  // The mixer plays no more at once: older ones would give way as soon as they started.
  static constexpr size_t capacity = 8;

  struct Sound {
    Source source;
    SoundId id;
    Clock::time_point asked;
  };

  void ask(Source source, SoundId id, Clock::time_point now) {
    if (sounds_.size() >= capacity) sounds_.erase(sounds_.begin());
    sounds_.push_back({source, id, now});
  }
  // Every sound asked for, oldest first; forgets them all.
  std::vector<Sound> take() {
    std::vector<Sound> due;
    due.swap(sounds_);
    return due;
  }
  void clear() { sounds_.clear(); }
  size_t size() const { return sounds_.size(); }

 private:
  std::vector<Sound> sounds_;
};

// How many samples (of all channels, whole frames) a sound asked for at `asked` has played by
// `now` at `rate` frames a second: the point at which the output starts it, so that a late
// output keeps the sound in step with the picture. A start at or past the sound's end plays
// nothing.
inline size_t catchUpSamples(std::chrono::steady_clock::time_point asked,
                             std::chrono::steady_clock::time_point now, int rate, int channels) {
  if (now <= asked || rate <= 0 || channels <= 0) return 0;
  const auto late = std::chrono::duration_cast<std::chrono::microseconds>(now - asked).count();
  const auto frames = static_cast<uint64_t>(late) * static_cast<uint64_t>(rate) / 1000000u;
  return static_cast<size_t>(frames) * static_cast<size_t>(channels);
}
