// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The mixer without a device: voices summed and saturated, scaled by the volume, mixed rather
// than cut, the oldest giving way when all are busy; and the sounds kept while the output opens.
#include "sound/sound_mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "sound/pending_sounds.h"

namespace {

std::vector<int16_t> mixed(SoundMixer& mixer, size_t count, bool* stillPlaying = nullptr) {
  std::vector<int16_t> out(count, 12345);
  const bool playing = mixer.mix(out);
  if (stillPlaying) *stillPlaying = playing;
  return out;
}

}  // namespace

TEST(SoundMixer, SumsTheVoicesScaledByTheLevelAndSaturates) {
  struct Case {
    int16_t a, b;
    int level;
    int16_t sum;
  };
  const Case cases[] = {
      {1000, 2000, 128, 3000},       {30000, 10000, 128, 32767},
      {-30000, -10000, 128, -32768}, {1001, 0, 64, 500},
      {-1001, 0, 64, -500},          {32767, 32767, 64, 32766},
      {-32768, -32768, 128, -32768}, {12000, -12000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " + " << c.b << " at " << c.level);
    SoundMixer mixer;
    mixer.setSound(SoundId::Explosion, std::vector<int16_t>(4, c.a));
    mixer.setSound(SoundId::Title, std::vector<int16_t>(4, c.b));
    mixer.setLevel(c.level);
    ASSERT_TRUE(mixer.start(SoundId::Explosion));
    ASSERT_TRUE(mixer.start(SoundId::Title));
    EXPECT_EQ(mixed(mixer, 4), std::vector<int16_t>(4, c.sum));
  }
}

// A sound plays on across buffers exactly as stored, then silence, and the mixer says it is done.
TEST(SoundMixer, AVoicePlaysItsSamplesAcrossBuffersThenSilence) {
  SoundMixer mixer;
  const std::vector<int16_t> sound = {1, -2, 3, -4, 5, -6, 7};
  mixer.setSound(SoundId::ShieldHit, sound);
  bool playing = false;
  EXPECT_EQ(mixed(mixer, 4, &playing), std::vector<int16_t>(4, 0)) << "nothing plays yet";
  EXPECT_FALSE(playing);
  ASSERT_TRUE(mixer.start(SoundId::ShieldHit));
  EXPECT_EQ(mixed(mixer, 4, &playing), (std::vector<int16_t>{1, -2, 3, -4}));
  EXPECT_TRUE(playing);
  EXPECT_EQ(mixed(mixer, 4, &playing), (std::vector<int16_t>{5, -6, 7, 0}));
  EXPECT_FALSE(playing);
  EXPECT_EQ(mixer.voices(), 0);
}

// A new sound mixes with the one playing: an explosion during the planet's long rumble, or the
// next explosion of a busy wave, must not cut off what is still sounding.
TEST(SoundMixer, ANewSoundMixesWithTheOnePlayingAndTheOldestGivesWayToANinth) {
  SoundMixer mixer;
  mixer.setSound(SoundId::BigExplosion, std::vector<int16_t>(6, 100));
  mixer.setSound(SoundId::Explosion, std::vector<int16_t>(2, 7));
  mixer.start(SoundId::BigExplosion);
  EXPECT_EQ(mixed(mixer, 2), (std::vector<int16_t>{100, 100}));
  mixer.start(SoundId::Explosion);
  EXPECT_EQ(mixed(mixer, 4), (std::vector<int16_t>{107, 107, 100, 100}));

  SoundMixer busy;
  busy.setSound(SoundId::BigExplosion, std::vector<int16_t>(8, 100));
  busy.setSound(SoundId::Explosion, std::vector<int16_t>(8, 1));
  busy.start(SoundId::BigExplosion);
  for (int i = 1; i < SoundMixer::maxVoices; ++i) busy.start(SoundId::Explosion);
  EXPECT_EQ(mixed(busy, 1), std::vector<int16_t>{100 + SoundMixer::maxVoices - 1});
  busy.start(SoundId::Explosion);
  EXPECT_EQ(busy.voices(), SoundMixer::maxVoices);
  EXPECT_EQ(mixed(busy, 1), std::vector<int16_t>{SoundMixer::maxVoices}) << "the oldest gave way";
}

TEST(SoundMixer, UnknownAndEmptySoundsStartNothingAndClearStopsAll) {
  SoundMixer mixer;
  mixer.setSound(SoundId::Victory, {});
  EXPECT_FALSE(mixer.start(SoundId::Victory));
  EXPECT_FALSE(mixer.start(SoundId::Title));
  mixer.setSound(SoundId::Title, std::vector<int16_t>(8, 9));
  mixer.start(SoundId::Title);
  // Replacing a playing sound stops its voice rather than reading freed samples.
  mixer.setSound(SoundId::Title, std::vector<int16_t>(2, 3));
  EXPECT_EQ(mixer.voices(), 0);
  mixer.start(SoundId::Title);
  mixer.clear();
  EXPECT_EQ(mixer.voices(), 0);
  EXPECT_EQ(mixed(mixer, 2), std::vector<int16_t>(2, 0));
}

// A sound asked for while the output opens starts where it would be by the time the output is
// open, so that the title's tune keeps in step with the picture; one that would have ended by then
// plays nothing. Requests come back oldest first, and a burst keeps only the newest.
TEST(PendingSounds, AnOutputThatOpensLateStartsEachSoundWhereItWouldBeAndDropsOnesOver) {
  using std::chrono::microseconds;
  using std::chrono::milliseconds;
  const std::chrono::steady_clock::time_point t0{};
  struct Case {
    std::chrono::steady_clock::duration late;
    int rate, channels;
    size_t samples;
  };
  const Case cases[] = {
      {milliseconds(0), 48000, 1, 0},        {milliseconds(1000), 48000, 1, 48000},
      {milliseconds(1000), 44100, 2, 88200}, {microseconds(1510), 48000, 2, 144},
      {milliseconds(-5), 48000, 1, 0},       {milliseconds(3000), 22050, 1, 66150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.late.count() << " ns late at " << c.rate << " Hz, " << c.channels);
    EXPECT_EQ(catchUpSamples(t0, t0 + c.late, c.rate, c.channels), c.samples);
  }

  // 10 frames a second in two channels: a sound 4 frames long, asked for 0.2 s and 0.4 s early.
  SoundMixer mixer;
  mixer.setSound(SoundId::Title, {1, -1, 2, -2, 3, -3, 4, -4});
  EXPECT_TRUE(mixer.start(SoundId::Title, catchUpSamples(t0, t0 + milliseconds(200), 10, 2)));
  EXPECT_EQ(mixed(mixer, 6), (std::vector<int16_t>{3, -3, 4, -4, 0, 0}));
  EXPECT_FALSE(mixer.start(SoundId::Title, catchUpSamples(t0, t0 + milliseconds(400), 10, 2)))
      << "a sound that would have ended is not played";
  EXPECT_EQ(mixer.voices(), 0);

  enum class Source { Card, Speaker };
  using Pending = PendingSounds<Source>;
  Pending pending;
  pending.ask(Source::Card, SoundId::Title, t0);
  pending.ask(Source::Speaker, SoundId::Explosion, t0 + milliseconds(10));
  const auto due = pending.take();
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[0].id, SoundId::Title);
  EXPECT_EQ(due[0].asked, t0);
  EXPECT_EQ(due[1].source, Source::Speaker);
  EXPECT_EQ(pending.size(), 0u) << "taken, none is kept";
  for (size_t i = 0; i < Pending::capacity + 3; ++i)
    pending.ask(Source::Card, SoundId::Explosion, t0 + milliseconds(static_cast<int>(i)));
  const auto burst = pending.take();
  ASSERT_EQ(burst.size(), Pending::capacity);
  EXPECT_EQ(burst.front().asked, t0 + milliseconds(3)) << "the oldest gave way";
}
