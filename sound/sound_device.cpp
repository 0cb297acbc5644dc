// The audio output through SDL2_mixer, with the sounds loaded as the settings chose them.
#include "sound/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/sound_id.h"
#include "sound/sound_resources.h"
#include "sound/speaker_beeps.h"
#include "sound/wave_file.h"

uint16_t soundDeviceId = 0;

namespace {

// Short enough that a sound starts within a couple of game ticks.
constexpr int chunkSamples = 256;
// Enough voices for a busy wave: each explosion overlaps the next.
constexpr int mixerChannels = 8;

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

enum class Source { Card, Speaker };

Source openSource = Source::Card;
// The sounds of the open source by id; empty when the output is closed.
std::map<int, Chunk> chunks;

constexpr SoundId allSounds[] = {SoundId::Explosion, SoundId::BigExplosion,  SoundId::MissileLaunch,
                                 SoundId::ShieldHit, SoundId::EnergyRelease, SoundId::Victory,
                                 SoundId::Title};

Chunk loadWave(std::span<const uint8_t> file) {
  if (file.empty()) return nullptr;
  return Chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
}

// ALSA's own error handler prints every step of a failed search for a sound card on the standard
// error, some ten lines for a machine without one. SDL loads ALSA; when it is there, its
// messages go nowhere, and the one line below says what the player needs to know.
extern "C" void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetErrorHandler = int (*)(ErrorHandler);
  static bool done = false;
  if (done) return;
  done = true;
  // The same library SDL uses: already loaded with SDL, or loaded now for SDL to find.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(ignoreAlsaMessage);
}

// Once a run, whatever the sound dialog tries afterwards.
void sayThereIsNoSound() {
  static bool said = false;
  if (said) return;
  said = true;
  std::string why = SDL_GetError();
  for (char& c : why)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "tibbon: no sound device could be opened, so the game is silent (%s)\n",
               why.empty() ? "no reason given" : why.c_str());
}

bool startAudio() {
  // Qt keeps Ctrl+C and the other signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  quietenAlsa();
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tibbon");
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// Every sound is played in the format of the first one; all seven share it.
bool openMixer() {
  const WaveFormat format = readWaveFormat(findResource(resourceTypeSound, soundOf(SoundId::Explosion)));
  const Uint16 sampleFormat = format.bitsPerSample == 16 ? AUDIO_S16LSB : AUDIO_U8;
  const int rate = format.sampleRate ? static_cast<int>(format.sampleRate) : waveSampleRate;
  const int channels = format.channels ? format.channels : 1;
  // No changes allowed: SDL converts to what the hardware wants, the mixer works in this format.
  if (Mix_OpenAudioDevice(rate, sampleFormat, channels, chunkSamples, nullptr, 0) != 0) return false;
  Mix_AllocateChannels(mixerChannels);
  return true;
}

void loadCardSounds() {
  for (SoundId id : allSounds)
    if (Chunk chunk = loadWave(findResource(resourceTypeSound, soundOf(id))))
      chunks[soundOf(id)] = std::move(chunk);
  Mix_Volume(-1, mixerVolume(settings.volume));
}

void loadSpeakerSounds() {
  for (SoundId id : allSounds) {
    const std::vector<uint8_t> wave = speakerWave(soundOf(id), waveSampleRate);
    if (wave.empty()) continue;
    const std::vector<uint8_t> file = makeWaveFile(wave);
    // The mixer copies the samples, so the file may go.
    if (Chunk chunk = loadWave(file)) chunks[soundOf(id)] = std::move(chunk);
  }
  Mix_Volume(-1, MIX_MAX_VOLUME);
}

void play(Source source, int soundId) {
  if (!soundDeviceId || openSource != source) return;
  const auto found = chunks.find(soundId);
  if (found == chunks.end()) return;
  if (Mix_PlayChannel(-1, found->second.get(), 0) >= 0) return;
  // Every voice is busy: the oldest sound gives way.
  const int oldest = Mix_GroupOldest(-1);
  if (oldest >= 0) Mix_PlayChannel(oldest, found->second.get(), 0);
}

}  // namespace

int mixerVolume(int percent) { return std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100; }

bool openSoundDevice() {
  registerSoundResources();
  closeSoundDevice();
  if (settings.soundFlags & soundOffFlag) return true;
  if (!startAudio()) {
    sayThereIsNoSound();
    return true;
  }
  if (!openMixer()) {
    sayThereIsNoSound();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return true;
  }
  soundDeviceId = 1;
  openSource = (settings.soundFlags & speakerFlag) ? Source::Speaker : Source::Card;
  if (openSource == Source::Card)
    loadCardSounds();
  else
    loadSpeakerSounds();
  return true;
}

void closeSoundDevice() {
  if (!soundDeviceId) return;
  Mix_HaltChannel(-1);
  chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  soundDeviceId = 0;
}

void playCardSound(int soundId) { play(Source::Card, soundId); }

void playSpeakerSound(int soundId) { play(Source::Speaker, soundId); }

void playSound(int soundId) {
  if (settings.soundFlags & soundOffFlag) return;
  if (settings.soundFlags & speakerFlag)
    playSpeakerSound(soundId);
  else
    playCardSound(soundId);
}
