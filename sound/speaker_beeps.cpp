// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The beep table and the square waves made from it.
#include "sound/speaker_beeps.h"

#include "platform/sound_id.h"
#include "sound/wave_file.h"

namespace {

struct SpeakerSound {
  SoundId id;
  std::span<const Beep> beeps;
};

// clang-format off
constexpr Beep explosionBeeps[]     = {{200, 200}};
constexpr Beep bigExplosionBeeps[]  = {{100, 500}, {50, 1000}};
constexpr Beep missileLaunchBeeps[] = {{500, 50}};
constexpr Beep shieldHitBeeps[]     = {{1000, 100}};
constexpr Beep energyReleaseBeeps[] = {{800, 100}, {1600, 100}, {800, 100}};

// The victory and title sounds have no beeps.
constexpr SpeakerSound speakerSounds[] = {
    {SoundId::Explosion,     explosionBeeps},
    {SoundId::BigExplosion,  bigExplosionBeeps},
    {SoundId::MissileLaunch, missileLaunchBeeps},
    {SoundId::ShieldHit,     shieldHitBeeps},
    {SoundId::EnergyRelease, energyReleaseBeeps},
};
// clang-format on

}  // namespace

std::span<const Beep> speakerBeeps(SoundId id) {
  for (const SpeakerSound& sound : speakerSounds)
    if (sound.id == id) return sound.beeps;
  return {};
}

std::vector<uint8_t> speakerWave(SoundId id, int sampleRate) {
  std::vector<uint8_t> wave;
  for (const Beep& beep : speakerBeeps(id)) {
    const int64_t count = int64_t{beep.duration} * sampleRate / 1000;
    // Each beep starts on a rising edge; the half-period is counted in whole samples from the
    // beep's start, so the wave keeps its frequency on average even when a period is not a
    // whole number of samples.
    for (int64_t i = 0; i < count; ++i) {
      const bool high = (i * 2 * beep.frequency / sampleRate) % 2 == 0;
      wave.push_back(static_cast<uint8_t>(waveSilence + (high ? speakerLevel : -speakerLevel)));
    }
  }
  return wave;
}
