// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The PC-speaker form of the sounds: the beeps of each sound, in order, as square waves.
#include "sound/speaker_beeps.h"

#include <gtest/gtest.h>

#include <vector>

#include "sound/wave_file.h"

namespace {

struct Expected {
  int id;
  std::vector<Beep> beeps;
};

// The beep table, written out again here so that the test does not read the code's own table.
const Expected expectedBeeps[] = {
    {901, {{200, 200}}},
    {902, {{100, 500}, {50, 1000}}},
    {903, {{500, 50}}},
    {904, {{1000, 100}}},
    {905, {{800, 100}, {1600, 100}, {800, 100}}},
    {906, {}},
    {907, {}},
    {900, {}},
    {0, {}},
};

int risingEdges(const std::vector<uint8_t>& wave, size_t from, size_t to) {
  int edges = 0;
  for (size_t i = from; i < to; ++i) {
    const bool high = wave[i] > waveSilence;
    const bool wasHigh = i > from ? wave[i - 1] > waveSilence : false;
    if (high && !wasHigh) ++edges;
  }
  return edges;
}

}  // namespace

TEST(SpeakerBeeps, EachSoundHasItsBeepsInOrder) {
  for (const Expected& sound : expectedBeeps) {
    SCOPED_TRACE(sound.id);
    const std::span<const Beep> beeps = speakerBeeps(SoundId{sound.id});
    ASSERT_EQ(beeps.size(), sound.beeps.size());
    for (size_t i = 0; i < beeps.size(); ++i) {
      EXPECT_EQ(beeps[i].frequency, sound.beeps[i].frequency);
      EXPECT_EQ(beeps[i].duration, sound.beeps[i].duration);
    }
  }
}

// Each beep fills its own stretch of the wave, one rising edge a period, at a fixed level.
TEST(SpeakerBeeps, TheWavePlaysTheBeepsOneAfterAnother) {
  for (const Expected& sound : expectedBeeps) {
    SCOPED_TRACE(sound.id);
    const std::vector<uint8_t> wave = speakerWave(SoundId{sound.id}, waveSampleRate);
    size_t at = 0;
    for (const Beep& beep : sound.beeps) {
      const size_t length = static_cast<size_t>(beep.duration) * waveSampleRate / 1000;
      ASSERT_LE(at + length, wave.size());
      const double periods = beep.frequency * beep.duration / 1000.0;
      EXPECT_NEAR(risingEdges(wave, at, at + length), periods, 1.0) << beep.frequency << " Hz";
      for (size_t i = at; i < at + length; ++i) {
        ASSERT_TRUE(wave[i] == waveSilence + speakerLevel || wave[i] == waveSilence - speakerLevel) << i;
      }
      at += length;
    }
    EXPECT_EQ(wave.size(), at);
  }
}
