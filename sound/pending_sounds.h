// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The sounds asked for while the output is still opening: heard once it is open if they are still
// news by then, else forgotten.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/sound_id.h"

template <typename Source>
class PendingSounds {
 public:
  using Clock = std::chrono::steady_clock;
  // One game tick: a sound later than that would no longer go with what the player sees.
  static constexpr std::chrono::milliseconds stillNews{50};
  // More than a tick's worth of requests cannot be news together.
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
  // The sounds asked for at most a tick before `now`, oldest first; forgets them all.
  std::vector<Sound> take(Clock::time_point now) {
    std::vector<Sound> due;
    for (const Sound& s : sounds_)
      if (now - s.asked <= stillNews) due.push_back(s);
    sounds_.clear();
    return due;
  }
  void clear() { sounds_.clear(); }
  size_t size() const { return sounds_.size(); }

 private:
  std::vector<Sound> sounds_;
};
