// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Playback as the settings choose it: off, on the card at the set volume, or as speaker beeps,
// on SDL's dummy output, and what the disk output records of it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/resources.h"
#include "sound/sound_resources.h"
#include "sound/speaker_beeps.h"
#include "sound/wave_file.h"
#include "sound_fixture.h"

namespace {

const bool resourcesRegistered = (registerSoundResources(), true);

int playing(const ::SoundDevice& device) { return device.voicesPlaying(); }

// Waits (at most five seconds) until `done` holds.
template <typename Condition>
bool eventually(Condition done) {
  for (int waited = 0; waited < 5000; waited += 5) {
    if (done()) return true;
    SDL_Delay(5);
  }
  return false;
}

// The voices have ended and the device's thread sleeps.
bool settles(const ::SoundDevice& device) {
  return eventually([&device] { return playing(device) == 0 && device.waiting(); });
}

// Sets the SDL output for the next opening; the dummy one back at the end.
class AudioDriver {
 public:
  AudioDriver(const char* driver, const std::string& file) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// Plays the sounds one after another on the disk output, each once the one before has ended
// and the device has paused, and returns what it recorded.
std::vector<uint8_t> record(::SoundDevice& device, std::initializer_list<SoundId> ids) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tibbon_sound_" + std::to_string(getpid()) + ".raw");
  {
    AudioDriver disk("disk", file.string());
    device.open();
    EXPECT_NE(device.id(), 0);
    for (SoundId id : ids) {
      device.play(id);
      // The disk output runs in real time; the device's thread sleeps once the sound has ended.
      EXPECT_TRUE(settles(device));
    }
    device.close();
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(file);
  return bytes;
}

std::vector<uint8_t> record(::SoundDevice& device, SoundId id) { return record(device, {id}); }

bool contains(const std::vector<uint8_t>& haystack, std::span<const uint8_t> needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Stored 8-bit samples at 11025 Hz as the output plays them: 16-bit at 48 kHz, through SDL's own
// converter, the one the mixer loads the sounds with.
std::vector<int16_t> asPlayed(std::span<const uint8_t> samples) {
  SDL_AudioCVT cvt;
  EXPECT_GE(SDL_BuildAudioCVT(&cvt, AUDIO_U8, 1, waveSampleRate, AUDIO_S16SYS, 1, 48000), 0);
  std::vector<uint8_t> buffer(samples.size() * static_cast<size_t>(cvt.len_mult));
  std::copy(samples.begin(), samples.end(), buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(samples.size());
  EXPECT_EQ(SDL_ConvertAudio(&cvt), 0);
  std::vector<int16_t> played(static_cast<size_t>(cvt.len_cvt) / 2);
  std::memcpy(played.data(), buffer.data(), played.size() * 2);
  return played;
}

std::span<const uint8_t> bytesOf(const std::vector<int16_t>& samples) {
  return {reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * 2};
}

// The volume on 16-bit samples: scaled, rounding towards zero.
std::vector<int16_t> atVolume(std::vector<int16_t> samples, int mixerLevel) {
  for (int16_t& s : samples) s = static_cast<int16_t>(s * mixerLevel / 128);
  return samples;
}

std::vector<int16_t> samplesOf(const std::vector<uint8_t>& bytes) {
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

}  // namespace

namespace {

// The tests keep their suite's name; the class itself is ::SoundDevice here.
using SoundDevice = SoundTest;

TEST_F(SoundDevice, SoundOffOpensNothingAndPlaysNothing) {
  settings.soundFlags = soundOffFlag;
  EXPECT_TRUE(device.open());
  EXPECT_EQ(device.id(), 0);
  // Not even SDL's audio is started.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  device.play(SoundId::BigExplosion);

  // Switched off after the card was opened: still nothing.
  settings.soundFlags = 0;
  device.open();
  ASSERT_NE(device.id(), 0);
  settings.soundFlags = soundOffFlag;
  device.play(SoundId::BigExplosion);
  settings.soundFlags = soundOffFlag | speakerFlag;
  device.play(SoundId::BigExplosion);
  EXPECT_EQ(playing(device), 0);
}

TEST_F(SoundDevice, CardSoundsStartAtOnceAndMix) {
  device.open();
  ASSERT_NE(device.id(), 0);
  // Long sounds only, so that none can end before the count.
  device.play(SoundId::BigExplosion);
  device.play(SoundId::Title);
  EXPECT_EQ(playing(device), 2);
  for (int i = 0; i < 10; ++i) device.play(i % 2 ? SoundId::Victory : SoundId::BigExplosion);
  EXPECT_EQ(playing(device), 8);
  device.close();
  EXPECT_EQ(device.id(), 0);
  EXPECT_EQ(playing(device), 0);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SoundDevice, VolumeMapsPerCentToTheMixersScale) {
  const std::pair<int, int> cases[] = {{0, 0}, {10, 12}, {50, 64}, {70, 89}, {100, 128}, {255, 128}};
  for (auto [percent, mixer] : cases) EXPECT_EQ(mixerVolume(percent), mixer) << percent;
}

TEST_F(SoundDevice, SpeakerPlaysBeepsAndNoStoredSounds) {
  settings.soundFlags = speakerFlag;
  settings.volume = 30;
  device.open();
  ASSERT_NE(device.id(), 0);
  // The victory and title sounds have no beeps.
  device.play(SoundId::Victory);
  device.play(SoundId::Title);
  EXPECT_EQ(playing(device), 0);
  device.play(SoundId::BigExplosion);
  EXPECT_EQ(playing(device), 1);
  // The card's call plays nothing on the speaker, and the speaker's nothing on the card.
  device.playCard(SoundId::Explosion);
  EXPECT_EQ(playing(device), 1);
  settings.soundFlags = 0;
  device.open();
  device.playSpeaker(SoundId::Explosion);
  EXPECT_EQ(playing(device), 0);
}

TEST_F(SoundDevice, DiskOutputRecordsTheStoredSamplesAtFullVolume) {
  settings.volume = 100;
  const std::vector<uint8_t> heard = record(device, SoundId::MissileLaunch);
  const std::span<const uint8_t> stored = waveSamples(findResource(resourceTypeSound, 903));
  ASSERT_EQ(stored.size(), 410u);
  const std::vector<int16_t> played = asPlayed(stored);
  EXPECT_NEAR(static_cast<double>(played.size()), 410.0 * 48000 / waveSampleRate, 8);
  EXPECT_TRUE(contains(heard, bytesOf(played)));
}

TEST_F(SoundDevice, DiskOutputRecordsTheSamplesScaledByTheVolume) {
  settings.volume = 50;
  const std::vector<uint8_t> heard = record(device, SoundId::MissileLaunch);
  const std::vector<int16_t> half = atVolume(asPlayed(waveSamples(findResource(resourceTypeSound, 903))), 64);
  ASSERT_GT(half.size(), 1700u);
  EXPECT_TRUE(contains(heard, bytesOf(half)));
}

// At full level whatever the volume: a speaker has no volume control.
TEST_F(SoundDevice, DiskOutputRecordsTheSpeakerBeepSequence) {
  settings.soundFlags = speakerFlag;
  settings.volume = 30;
  const std::vector<uint8_t> heard = record(device, SoundId::EnergyRelease);
  const std::vector<uint8_t> beeps = speakerWave(SoundId::EnergyRelease, waveSampleRate);
  ASSERT_EQ(beeps.size(), 3u * 1102);
  EXPECT_TRUE(contains(heard, bytesOf(asPlayed(beeps))));
}

// 16-bit output keeps a quiet sound's shape: at 10 % the title sound takes hundreds of levels
// where 8-bit output left it 23 (its peak of 127 scaled to 11).
TEST_F(SoundDevice, AQuietSoundKeepsItsManyLevels) {
  settings.volume = 10;
  const std::vector<uint8_t> heard = record(device, SoundId::Title);
  std::set<int16_t> levels;
  for (size_t i = 0; i + 1 < heard.size(); i += 2)
    levels.insert(static_cast<int16_t>(heard[i] | heard[i + 1] << 8));
  EXPECT_GT(levels.size(), 200u);
  // And it is the title sound, scaled: no level beyond a tenth of the full range.
  EXPECT_LE(*levels.rbegin(), 32767 * 12 / 128 + 1);
}

// Silent means idle: the device's thread sleeps until a sound wakes it, and again once the
// sound has ended; closing wakes it for good. What it recorded meanwhile is the two sounds and
// silence, so neither the sleep nor the wake-up leaves a click.
TEST_F(SoundDevice, TheDeviceSleepsWhileSilentAndWakesForTheNextSound) {
  device.open();
  ASSERT_NE(device.id(), 0);
  EXPECT_TRUE(settles(device)) << "asleep with nothing to play";
  device.play(SoundId::BigExplosion);
  EXPECT_TRUE(eventually([&] { return !device.waiting(); })) << "woken by the sound";
  EXPECT_EQ(playing(device), 1);
  device.close();
  EXPECT_EQ(device.id(), 0);
  device.open();
  EXPECT_TRUE(settles(device));
  device.close();
  EXPECT_FALSE(device.waiting()) << "closing ends the sleep";

  settings.volume = 100;
  const std::vector<int16_t> heard =
      samplesOf(record(device, {SoundId::MissileLaunch, SoundId::MissileLaunch}));
  const std::vector<int16_t> played = asPlayed(waveSamples(findResource(resourceTypeSound, 903)));
  std::vector<int16_t> rest = heard;
  for (int n = 0; n < 2; ++n) {
    const auto at = std::search(rest.begin(), rest.end(), played.begin(), played.end());
    ASSERT_NE(at, rest.end()) << "sound " << n + 1 << " is missing";
    std::fill(at, at + static_cast<ptrdiff_t>(played.size()), int16_t{0});
  }
  EXPECT_EQ(std::count(rest.begin(), rest.end(), int16_t{0}), static_cast<ptrdiff_t>(rest.size()));
}

// The start-up opens the output on the sound thread; a sound asked for meanwhile keeps nobody
// waiting and is heard once the output is open, unless it would have ended by then.
TEST_F(SoundDevice, ASlowOpeningKeepsNobodyWaitingAndPlaysOnlyTheSoundsNotYetOver) {
  std::promise<void> released;
  std::shared_future<void> release = released.get_future().share();
  device.setOpeningHook([release] { release.wait(); });
  device.start();
  // The opening is held: the requests return at once, and nothing plays yet.
  device.play(SoundId::Explosion);     // 0.27 s long
  device.play(SoundId::BigExplosion);  // 2.6 s long
  EXPECT_EQ(device.id(), 0);
  EXPECT_EQ(playing(device), 0);
  // Released once the explosion would have ended, with the rumble still sounding.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  released.set_value();
  device.waitUntilDone();
  device.setOpeningHook({});
  EXPECT_NE(device.id(), 0);
  EXPECT_EQ(playing(device), 1) << "the rumble plays on, the explosion is over";
  // The open output plays what is asked of it now.
  device.play(SoundId::Explosion);
  EXPECT_EQ(playing(device), 2);
  device.start();
  device.close();
  EXPECT_EQ(device.id(), 0);
}

// After a quiet the output closes its device, so that the sound server has no stream of the game's
// to mix; the next sound opens it again and plays through.
TEST_F(SoundDevice, ASoundAfterALongQuietIsStillPlayed) {
  device.open();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(device.waiting());
    EXPECT_NE(device.id(), 0) << "closed for the quiet, the output is still open to the game";
    device.play(SoundId::Explosion);
    EXPECT_TRUE(eventually([&] { return playing(device) == 1; }));
    EXPECT_TRUE(settles(device));
  }
}

// Each output is its own: one destroyed while open closes its device and SDL's audio with it,
// and what it played was never the other's.
TEST_F(SoundDevice, AnOutputDestroyedOpenClosesItselfAndSDLsAudio) {
  {
    ::SoundDevice other(settings);
    other.open();
    ASSERT_NE(other.id(), 0);
    other.play(SoundId::BigExplosion);
    EXPECT_EQ(other.voicesPlaying(), 1);
    EXPECT_EQ(device.id(), 0);
    EXPECT_EQ(playing(device), 0);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// ALSA explains a missing sound card in some ten lines on the standard error; the player gets one.
TEST_F(SoundDevice, WithoutASoundCardOneLineOfOurOwnStandsForALSAsMessages) {
  AudioDriver alsa("alsa", "");
  testing::internal::CaptureStderr();
  device.open();
  device.open();  // the sound dialog opens it again: still the one line
  const std::string said = testing::internal::GetCapturedStderr();
  if (device.id() != 0) {
    EXPECT_EQ(said, "");
    GTEST_SKIP() << "this machine has a sound card: nothing to say";
  }
  EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.rfind("tibbon: no sound device could be opened, so the game is silent", 0), 0u) << said;
}

}  // namespace
