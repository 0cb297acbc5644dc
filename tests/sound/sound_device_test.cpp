// Playback as the settings choose it: off, on the card at the set volume, or as speaker beeps,
// on SDL's dummy output, and what the disk output records of it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
std::vector<uint8_t> record(int soundId) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tibbon_sound_" + std::to_string(getpid()) + ".raw");
  {
    AudioDriver disk("disk", file.string());
    openSoundDevice();
    EXPECT_NE(soundDeviceId, 0);
    playSound(soundId);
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

}  // namespace

using SoundDevice = SoundTest;

TEST_F(SoundDevice, SoundOffOpensNothingAndPlaysNothing) {
  settings.soundFlags = soundOffFlag;
  EXPECT_TRUE(openSoundDevice());
  EXPECT_EQ(soundDeviceId, 0);
  EXPECT_FALSE(mixerOpen());
  playSound(902);

  // Switched off after the card was opened: still nothing.
  settings.soundFlags = 0;
  openSoundDevice();
  ASSERT_NE(soundDeviceId, 0);
  settings.soundFlags = soundOffFlag;
  playSound(902);
  settings.soundFlags = soundOffFlag | speakerFlag;
  playSound(902);
  EXPECT_EQ(playing(), 0);
}

TEST_F(SoundDevice, CardSoundsStartAtOnceAndMix) {
  openSoundDevice();
  ASSERT_NE(soundDeviceId, 0);
  // Long sounds only, so that none can end before the count.
  playSound(902);
  playSound(907);
  EXPECT_EQ(playing(), 2);
  for (int i = 0; i < 10; ++i) playSound(i % 2 ? 906 : 902);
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
  playSound(906);
  playSound(907);
  EXPECT_EQ(playing(), 0);
  playSound(902);
  EXPECT_EQ(playing(), 1);
  // The card's call plays nothing on the speaker, and the speaker's nothing on the card.
  playCardSound(901);
  EXPECT_EQ(playing(), 1);
  settings.soundFlags = 0;
  openSoundDevice();
  playSpeakerSound(901);
  EXPECT_EQ(playing(), 0);
}

TEST_F(SoundDevice, DiskOutputRecordsTheStoredSamplesAtFullVolume) {
  settings.volume = 100;
  const std::vector<uint8_t> heard = record(903);
  const std::span<const uint8_t> stored = waveSamples(findResource(resourceTypeSound, 903));
  ASSERT_EQ(stored.size(), 410u);
  EXPECT_TRUE(contains(heard, stored));
}

TEST_F(SoundDevice, DiskOutputRecordsTheSamplesScaledByTheVolume) {
  settings.volume = 50;
  const std::vector<uint8_t> heard = record(903);
  std::vector<uint8_t> half;
  for (uint8_t sample : waveSamples(findResource(resourceTypeSound, 903)))
    half.push_back(static_cast<uint8_t>((sample - 128) * 64 / 128 + 128));
  ASSERT_EQ(half.size(), 410u);
  EXPECT_TRUE(contains(heard, half));
}

TEST_F(SoundDevice, DiskOutputRecordsTheSpeakerBeepSequence) {
  settings.soundFlags = speakerFlag;
  const std::vector<uint8_t> heard = record(905);
  const std::vector<uint8_t> beeps = speakerWave(905, waveSampleRate);
  ASSERT_EQ(beeps.size(), 3u * 1102);
  EXPECT_TRUE(contains(heard, beeps));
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
