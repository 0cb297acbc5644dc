// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Playback as the settings choose it: off, on the card at the set volume, or as speaker beeps,
// on SDL's dummy output, and what the disk output records of it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "sound/sound_resources.h"
#include "sound/speaker_beeps.h"
#include "sound/wave_file.h"
#include "sound_fixture.h"

namespace {

const bool resourcesRegistered = (registerSoundResources(), true);

bool mixerOpen() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&rate, &format, &channels) != 0;
}

// Voices busy; none while the mixer is closed (where the mixer itself must not be asked).
int playing() { return mixerOpen() ? Mix_Playing(-1) : 0; }

// Sets the SDL output for the next opening; the dummy one back at the end.
class AudioDriver {
 public:
  AudioDriver(const char* driver, const std::string& file) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// Plays one sound on the disk output and returns what it recorded.
std::vector<uint8_t> record(SoundId id) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tibbon_sound_" + std::to_string(getpid()) + ".raw");
  {
    AudioDriver disk("disk", file.string());
    openSoundDevice();
    EXPECT_NE(soundDeviceId, 0);
    playSound(id);
    // The disk output runs in real time; give it the sound's length and some more.
    for (int waited = 0; playing() > 0 && waited < 5000; waited += 10) SDL_Delay(10);
    SDL_Delay(150);
    closeSoundDevice();
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(file);
  return bytes;
}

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

// The mixer's volume on 16-bit samples, as SDL mixes them.
std::vector<int16_t> atVolume(std::vector<int16_t> samples, int mixerLevel) {
  for (int16_t& s : samples) s = static_cast<int16_t>(s * mixerLevel / MIX_MAX_VOLUME);
  return samples;
}

}  // namespace

using SoundDevice = SoundTest;

TEST_F(SoundDevice, SoundOffOpensNothingAndPlaysNothing) {
  settings.soundFlags = soundOffFlag;
  EXPECT_TRUE(openSoundDevice());
  EXPECT_EQ(soundDeviceId, 0);
  EXPECT_FALSE(mixerOpen());
  playSound(SoundId::BigExplosion);

  // Switched off after the card was opened: still nothing.
  settings.soundFlags = 0;
  openSoundDevice();
  ASSERT_NE(soundDeviceId, 0);
  settings.soundFlags = soundOffFlag;
  playSound(SoundId::BigExplosion);
  settings.soundFlags = soundOffFlag | speakerFlag;
  playSound(SoundId::BigExplosion);
  EXPECT_EQ(playing(), 0);
}

TEST_F(SoundDevice, CardSoundsStartAtOnceAndMix) {
  openSoundDevice();
  ASSERT_NE(soundDeviceId, 0);
  // Long sounds only, so that none can end before the count.
  playSound(SoundId::BigExplosion);
  playSound(SoundId::Title);
  EXPECT_EQ(playing(), 2);
  for (int i = 0; i < 10; ++i) playSound(i % 2 ? SoundId::Victory : SoundId::BigExplosion);
  EXPECT_EQ(playing(), 8);
  closeSoundDevice();
  EXPECT_EQ(soundDeviceId, 0);
  EXPECT_FALSE(mixerOpen());
}

TEST_F(SoundDevice, VolumeMapsPerCentToTheMixersScale) {
  const std::pair<int, int> cases[] = {{0, 0}, {10, 12}, {50, 64}, {70, 89}, {100, 128}, {255, 128}};
  for (auto [percent, mixer] : cases) EXPECT_EQ(mixerVolume(percent), mixer) << percent;

  settings.volume = 70;
  openSoundDevice();
  ASSERT_NE(soundDeviceId, 0);
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) EXPECT_EQ(Mix_Volume(channel, -1), 89);
  settings.volume = 30;
  openSoundDevice();
  EXPECT_EQ(Mix_Volume(0, -1), 38);
}

TEST_F(SoundDevice, SpeakerPlaysBeepsAtFullLevelAndNoStoredSounds) {
  settings.soundFlags = speakerFlag;
  settings.volume = 30;
  openSoundDevice();
  ASSERT_NE(soundDeviceId, 0);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  // The victory and title sounds have no beeps.
  playSound(SoundId::Victory);
  playSound(SoundId::Title);
  EXPECT_EQ(playing(), 0);
  playSound(SoundId::BigExplosion);
  EXPECT_EQ(playing(), 1);
  // The card's call plays nothing on the speaker, and the speaker's nothing on the card.
  playCardSound(SoundId::Explosion);
  EXPECT_EQ(playing(), 1);
  settings.soundFlags = 0;
  openSoundDevice();
  playSpeakerSound(SoundId::Explosion);
  EXPECT_EQ(playing(), 0);
}

TEST_F(SoundDevice, DiskOutputRecordsTheStoredSamplesAtFullVolume) {
  settings.volume = 100;
  const std::vector<uint8_t> heard = record(SoundId::MissileLaunch);
  const std::span<const uint8_t> stored = waveSamples(findResource(resourceTypeSound, 903));
  ASSERT_EQ(stored.size(), 410u);
  const std::vector<int16_t> played = asPlayed(stored);
  EXPECT_NEAR(static_cast<double>(played.size()), 410.0 * 48000 / waveSampleRate, 8);
  EXPECT_TRUE(contains(heard, bytesOf(played)));
}

TEST_F(SoundDevice, DiskOutputRecordsTheSamplesScaledByTheVolume) {
  settings.volume = 50;
  const std::vector<uint8_t> heard = record(SoundId::MissileLaunch);
  const std::vector<int16_t> half = atVolume(asPlayed(waveSamples(findResource(resourceTypeSound, 903))), 64);
  ASSERT_GT(half.size(), 1700u);
  EXPECT_TRUE(contains(heard, bytesOf(half)));
}

TEST_F(SoundDevice, DiskOutputRecordsTheSpeakerBeepSequence) {
  settings.soundFlags = speakerFlag;
  const std::vector<uint8_t> heard = record(SoundId::EnergyRelease);
  const std::vector<uint8_t> beeps = speakerWave(SoundId::EnergyRelease, waveSampleRate);
  ASSERT_EQ(beeps.size(), 3u * 1102);
  EXPECT_TRUE(contains(heard, bytesOf(asPlayed(beeps))));
}

// 16-bit output keeps a quiet sound's shape: at 10 % the title sound takes hundreds of levels
// where 8-bit output left it 23 (its peak of 127 scaled to 11).
TEST_F(SoundDevice, AQuietSoundKeepsItsManyLevels) {
  settings.volume = 10;
  const std::vector<uint8_t> heard = record(SoundId::Title);
  std::set<int16_t> levels;
  for (size_t i = 0; i + 1 < heard.size(); i += 2)
    levels.insert(static_cast<int16_t>(heard[i] | heard[i + 1] << 8));
  EXPECT_GT(levels.size(), 200u);
  // And it is the title sound, scaled: no level beyond a tenth of the full range.
  EXPECT_LE(*levels.rbegin(), 32767 * 12 / 128 + 1);
}

// The start-up opens the output on a thread of its own; a sound asked for meanwhile waits for it.
TEST_F(SoundDevice, TheStartUpOpeningPlaysTheFirstSoundAsked) {
  startSoundDevice();
  playSound(SoundId::BigExplosion);
  EXPECT_NE(soundDeviceId, 0);
  EXPECT_EQ(playing(), 1);
  startSoundDevice();
  closeSoundDevice();
  EXPECT_EQ(soundDeviceId, 0);
  EXPECT_FALSE(mixerOpen());
}

// ALSA explains a missing sound card in some ten lines on the standard error; the player gets one.
TEST_F(SoundDevice, WithoutASoundCardOneLineOfOurOwnStandsForALSAsMessages) {
  AudioDriver alsa("alsa", "");
  testing::internal::CaptureStderr();
  openSoundDevice();
  openSoundDevice();  // the sound dialog opens it again: still the one line
  const std::string said = testing::internal::GetCapturedStderr();
  if (soundDeviceId != 0) {
    EXPECT_EQ(said, "");
    GTEST_SKIP() << "this machine has a sound card: nothing to say";
  }
  EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.rfind("tibbon: no sound device could be opened, so the game is silent", 0), 0u) << said;
}
