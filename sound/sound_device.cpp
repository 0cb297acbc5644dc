// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The audio output through SDL2_mixer, with the sounds loaded as the settings chose them.
#include "sound/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/sound_id.h"
#include "sound/settings.h"
#include "sound/sound_resources.h"
#include "sound/speaker_beeps.h"
#include "sound/wave_file.h"

uint16_t soundDeviceId = 0;

namespace {

// The mixer's own format; the stored sounds (11025 Hz, 8 bits) are converted to it as they are
// loaded, so that the volume scales 16-bit samples and keeps the quiet sounds' shape.
constexpr int outputRate = 48000;
constexpr Uint16 outputFormat = AUDIO_S16SYS;
// 21 ms a buffer: a sound starts within one game tick.
constexpr int chunkSamples = 1024;
// Enough voices for a busy wave: each explosion overlaps the next.
constexpr int mixerChannels = 8;

// SDL and its mixer are loaded with the first opening of the output, on the thread that opens
// it, not with the program: Debian's builds of the two bring in some forty libraries (PulseAudio,
// Wayland, the mixer's music codecs), and loading them at start would come before the window's
// first frame. Only the functions below are used; the headers give their types.
struct AudioLibraries {
  decltype(&SDL_SetHint) setHint;
  decltype(&SDL_InitSubSystem) initSubSystem;
  decltype(&SDL_QuitSubSystem) quitSubSystem;
  decltype(&SDL_GetError) getError;
  decltype(&SDL_RWFromConstMem) rwFromConstMem;
  decltype(&SDL_malloc) malloc;
  decltype(&SDL_free) free;
  decltype(&Mix_OpenAudioDevice) openAudioDevice;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_LoadWAV_RW) loadWav;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_PlayChannelTimed) playChannelTimed;
  decltype(&Mix_GroupOldest) groupOldest;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_CloseAudio) closeAudio;
};

// Why the libraries could not be had, for the one line that says the game is silent.
std::string audioLoadFailure;

AudioLibraries loadAudioLibraries(bool& loaded) {
  AudioLibraries a{};
  loaded = false;
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
  void* mixer = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_GLOBAL) : nullptr;
  if (!mixer) {
    const char* why = dlerror();
    audioLoadFailure = why ? why : "SDL2 or SDL2_mixer could not be loaded";
    return a;
  }
  bool all = true;
  auto find = [&all](void* library, const char* name, auto& function) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    all = all && function != nullptr;
  };
  find(sdl, "SDL_SetHint", a.setHint);
  find(sdl, "SDL_InitSubSystem", a.initSubSystem);
  find(sdl, "SDL_QuitSubSystem", a.quitSubSystem);
  find(sdl, "SDL_GetError", a.getError);
  find(sdl, "SDL_RWFromConstMem", a.rwFromConstMem);
  find(sdl, "SDL_malloc", a.malloc);
  find(sdl, "SDL_free", a.free);
  find(mixer, "Mix_OpenAudioDevice", a.openAudioDevice);
  find(mixer, "Mix_AllocateChannels", a.allocateChannels);
  find(mixer, "Mix_LoadWAV_RW", a.loadWav);
  find(mixer, "Mix_FreeChunk", a.freeChunk);
  find(mixer, "Mix_Volume", a.volume);
  find(mixer, "Mix_PlayChannelTimed", a.playChannelTimed);
  find(mixer, "Mix_GroupOldest", a.groupOldest);
  find(mixer, "Mix_HaltChannel", a.haltChannel);
  find(mixer, "Mix_CloseAudio", a.closeAudio);
  if (!all) audioLoadFailure = "SDL2 or SDL2_mixer lacks a function the game uses";
  loaded = all;
  return a;
}

// Loaded once (the libraries stay for the run); null when they cannot be had.
const AudioLibraries* audioLibraries() {
  static bool loaded = false;
  static const AudioLibraries libraries = loadAudioLibraries(loaded);
  return loaded ? &libraries : nullptr;
}

// Every use below comes after a successful opening, which loaded the libraries.
const AudioLibraries& audio() { return *audioLibraries(); }

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { audio().freeChunk(chunk); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

enum class Source { Card, Speaker };

Source openSource = Source::Card;
// The sounds of the open source by id; empty when the output is closed.
std::map<SoundId, Chunk> chunks;

constexpr SoundId allSounds[] = {SoundId::Explosion, SoundId::BigExplosion,  SoundId::MissileLaunch,
                                 SoundId::ShieldHit, SoundId::EnergyRelease, SoundId::Victory,
                                 SoundId::Title};

Chunk loadWave(std::span<const uint8_t> file) {
  if (file.empty()) return nullptr;
  Chunk chunk(audio().loadWav(audio().rwFromConstMem(file.data(), static_cast<int>(file.size())), 1));
  // The mixer converts into a buffer many times the size of the result, with its intermediate
  // steps written all over it; the samples move to a buffer of their own size, which the mixer
  // frees with the chunk as it would have freed its own.
  if (chunk && chunk->allocated && chunk->alen > 0) {
    if (auto* samples = static_cast<Uint8*>(audio().malloc(chunk->alen))) {
      std::memcpy(samples, chunk->abuf, chunk->alen);
      audio().free(chunk->abuf);
      chunk->abuf = samples;
    }
  }
  return chunk;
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
  std::string why = audioLibraries() ? audio().getError() : audioLoadFailure;
  for (char& c : why)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "tibbon: no sound device could be opened, so the game is silent (%s)\n",
               why.empty() ? "no reason given" : why.c_str());
}

bool startAudio() {
  // Qt keeps Ctrl+C and the other signals.
  if (!audioLibraries()) return false;
  audio().setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  quietenAlsa();
  audio().setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tibbon");
  return audio().initSubSystem(SDL_INIT_AUDIO) == 0;
}

// The stored sounds all have the first one's channels; the mixer takes that many at its own rate
// and sample size.
bool openMixer() {
  const WaveFormat format = readWaveFormat(findResource(resourceTypeSound, soundOf(SoundId::Explosion)));
  const int channels = format.channels ? format.channels : 1;
  // No changes allowed: SDL converts to what the hardware wants, the mixer works in this format.
  if (audio().openAudioDevice(outputRate, outputFormat, channels, chunkSamples, nullptr, 0) != 0)
    return false;
  audio().allocateChannels(mixerChannels);
  return true;
}

void loadCardSounds(int volume) {
  for (SoundId id : allSounds)
    if (Chunk chunk = loadWave(findResource(resourceTypeSound, soundOf(id)))) chunks[id] = std::move(chunk);
  audio().volume(-1, mixerVolume(volume));
}

void loadSpeakerSounds() {
  for (SoundId id : allSounds) {
    const std::vector<uint8_t> wave = speakerWave(id, waveSampleRate);
    if (wave.empty()) continue;
    const std::vector<uint8_t> file = makeWaveFile(wave);
    // The mixer copies the samples, so the file may go.
    if (Chunk chunk = loadWave(file)) chunks[id] = std::move(chunk);
  }
  audio().volume(-1, MIX_MAX_VOLUME);
}

// Opens the output for the given settings (taken by value: the opening may run on a thread of its
// own while the user-interface thread goes on).
void openWith(uint32_t soundFlags, int volume) {
  if (soundFlags & soundOffFlag) return;
  if (!startAudio()) {
    sayThereIsNoSound();
    return;
  }
  if (!openMixer()) {
    sayThereIsNoSound();
    audio().quitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  openSource = (soundFlags & speakerFlag) ? Source::Speaker : Source::Card;
  if (openSource == Source::Card)
    loadCardSounds(volume);
  else
    loadSpeakerSounds();
  soundDeviceId = 1;
}

void closeNow() {
  if (!soundDeviceId) return;
  audio().haltChannel(-1);
  chunks.clear();
  audio().closeAudio();
  audio().quitSubSystem(SDL_INIT_AUDIO);
  soundDeviceId = 0;
}

// The start-up's opening while it runs; every other use of the output waits for it first.
std::future<void> opening;

void finishOpening() {
  if (opening.valid()) opening.get();
}

void play(Source source, SoundId id) {
  finishOpening();
  if (!soundDeviceId || openSource != source) return;
  const auto found = chunks.find(id);
  if (found == chunks.end()) return;
  // Played once, with no time limit.
  if (audio().playChannelTimed(-1, found->second.get(), 0, -1) >= 0) return;
  // Every voice is busy: the oldest sound gives way.
  const int oldest = audio().groupOldest(-1);
  if (oldest >= 0) audio().playChannelTimed(oldest, found->second.get(), 0, -1);
}

}  // namespace

int mixerVolume(int percent) { return std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100; }

bool openSoundDevice() {
  registerSoundResources();
  finishOpening();
  closeNow();
  openWith(settings.soundFlags, settings.volume);
  return true;
}

void startSoundDevice() {
  registerSoundResources();
  finishOpening();
  closeNow();
  const uint32_t flags = settings.soundFlags;
  const int volume = settings.volume;
  try {
    opening = std::async(std::launch::async, [flags, volume] { openWith(flags, volume); });
  } catch (const std::system_error&) {
    openWith(flags, volume);
  }
}

void closeSoundDevice() {
  finishOpening();
  closeNow();
}

void playCardSound(SoundId id) { play(Source::Card, id); }

void playSpeakerSound(SoundId id) { play(Source::Speaker, id); }

void playSound(SoundId id) { routeSound(settings.soundFlags, id, playCardSound, playSpeakerSound); }

SoundOutput& soundDevice() {
  class Device final : public SoundOutput {
   public:
    void play(SoundId id) override { playSound(id); }
    void restart() override { openSoundDevice(); }
  };
  static Device device;
  return device;
}
