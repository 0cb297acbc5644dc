// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The seven stored sounds: complete RIFF WAVE files of the right format and length, with the
// character each one is meant to have.
#include "sound/sound_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/resources.h"
#include "sound/wave_file.h"

namespace {

const bool resourcesRegistered = (registerSoundResources(), true);

uint32_t le(std::span<const uint8_t> bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

std::span<const uint8_t> samplesOf(int id) {
  return findResource(resourceTypeSound, id).subspan(waveHeaderSize);
}

// Peak deviation from silence over [from, to) seconds.
int peakLevel(int id, double from, double to) {
  const std::span<const uint8_t> samples = samplesOf(id);
  const size_t first = static_cast<size_t>(from * waveSampleRate);
  const size_t last = std::min(samples.size(), static_cast<size_t>(to * waveSampleRate));
  int peak = 0;
  for (size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(samples[i] - waveSilence));
  return peak;
}

struct StoredSound {
  int id;
  uint32_t samples;
};

constexpr StoredSound storedSounds[] = {
    {901, 2972}, {902, 28600}, {903, 410}, {904, 3596}, {905, 2972}, {906, 14594}, {907, 27560},
};

}  // namespace

TEST(SoundResources, EachIsA44ByteHeaderThen8BitMono11025HzSamples) {
  for (const StoredSound& sound : storedSounds) {
    SCOPED_TRACE(sound.id);
    const std::span<const uint8_t> file = findResource(resourceTypeSound, sound.id);
    ASSERT_EQ(file.size(), 44u + sound.samples);
    EXPECT_EQ(std::memcmp(file.data(), "RIFF", 4), 0);
    EXPECT_EQ(le(file, 4, 4), 36u + sound.samples);
    EXPECT_EQ(std::memcmp(file.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(le(file, 16, 4), 16u);     // fmt chunk size
    EXPECT_EQ(le(file, 20, 2), 1u);      // PCM
    EXPECT_EQ(le(file, 22, 2), 1u);      // channels
    EXPECT_EQ(le(file, 24, 4), 11025u);  // samples a second
    EXPECT_EQ(le(file, 28, 4), 11025u);  // bytes a second
    EXPECT_EQ(le(file, 32, 2), 1u);      // block alignment
    EXPECT_EQ(le(file, 34, 2), 8u);      // bits per sample
    EXPECT_EQ(std::memcmp(file.data() + 36, "data", 4), 0);
    EXPECT_EQ(le(file, 40, 4), sound.samples);
    // What the device is set from, read where it reads it.
    const WaveFormat format = readWaveFormat(file);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.sampleRate, 11025u);
    EXPECT_EQ(format.bitsPerSample, 8);
    EXPECT_EQ(waveSamples(file).size(), sound.samples);
  }
  EXPECT_TRUE(findResource(resourceTypeSound, 900).empty());
  EXPECT_TRUE(findResource(resourceTypeSound, 908).empty());
}

TEST(SoundResources, EnergyReleaseIsTheExplosionBackwards) {
  const std::span<const uint8_t> explosion = samplesOf(901);
  const std::span<const uint8_t> release = samplesOf(905);
  ASSERT_EQ(explosion.size(), release.size());
  EXPECT_TRUE(std::equal(explosion.begin(), explosion.end(), release.rbegin()));
}

// Levels per tenth of a second as the sounds are meant to sound, within a sixth.
TEST(SoundResources, LevelsFollowEachSoundsCharacter) {
  struct Level {
    int id;
    double from, to;
    int peak;
  };
  // clang-format off
  const Level levels[] = {
      {901, 0.0, 0.1, 75},  {901, 0.1, 0.2, 21},  {901, 0.2, 0.3, 9},
      {902, 0.0, 0.1, 79},  {902, 2.5, 2.6, 20},
      {903, 0.0, 0.1, 74},
      {904, 0.0, 0.1, 109}, {904, 0.1, 0.2, 73},  {904, 0.2, 0.3, 38},
      {906, 0.0, 1.0, 127},
      {907, 1.2, 1.8, 127},
  };
  // clang-format on
  for (const Level& level : levels) {
    SCOPED_TRACE(testing::Message() << level.id << " at " << level.from << " s");
    EXPECT_NEAR(peakLevel(level.id, level.from, level.to), level.peak, level.peak / 6.0 + 1);
  }
  // The explosion dies away and the victory fanfare fades out at its end.
  EXPECT_LT(peakLevel(902, 2.5, 2.6), peakLevel(902, 0.0, 0.1) / 3);
  EXPECT_LT(peakLevel(906, 1.3, 1.4), 30);
}

TEST(SoundResources, TitleStingSitsBetweenSilences) {
  EXPECT_EQ(peakLevel(907, 0.0, 1.15), 0);
  EXPECT_GT(peakLevel(907, 1.15, 1.25), 100);
  EXPECT_EQ(peakLevel(907, 1.9, 2.5), 0);
}
