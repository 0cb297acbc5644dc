// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The audio output on SDL2's audio device, fed by the game's own mixer with the sounds the
// settings chose, opened and closed on a sound thread of its own.
#include "sound/sound_device.h"

#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/sound_id.h"
#include "sound/pending_sounds.h"
#include "sound/settings.h"
#include "sound/sound_mixer.h"
#include "sound/sound_resources.h"
#include "sound/speaker_beeps.h"
#include "sound/wave_file.h"

namespace {

// The output's format: 16 bits keep a quiet sound's shape once the volume has scaled it. The
// rate and the channels are the device's own when it offers others, so that SDL converts
// nothing while it plays; the sounds are converted to them once, as they are loaded.
constexpr int outputRate = 48000;
constexpr Uint16 outputFormat = AUDIO_S16SYS;
// 21 ms a buffer at 48 kHz: a sound starts within one game tick.
constexpr Uint16 periodSamples = 1024;

// SDL is loaded with the first opening of the output, on the thread that opens it, not with the
// program: Debian's build brings in a score of libraries (PulseAudio, Wayland, ALSA), and loading
// them at start would come before the window's first frame. Only the functions below are used;
// the header gives their types.
struct AudioLibrary {
  decltype(&SDL_SetHint) setHint;
  decltype(&SDL_InitSubSystem) initSubSystem;
  decltype(&SDL_QuitSubSystem) quitSubSystem;
  decltype(&SDL_GetError) getError;
  decltype(&SDL_OpenAudioDevice) openAudioDevice;
  decltype(&SDL_CloseAudioDevice) closeAudioDevice;
  decltype(&SDL_PauseAudioDevice) pauseAudioDevice;
  decltype(&SDL_BuildAudioCVT) buildAudioCVT;
  decltype(&SDL_ConvertAudio) convertAudio;
};

struct LoadedAudio {
  AudioLibrary functions{};
  bool loaded = false;
  // Why the library could not be had, for the one line that says the game is silent.
  std::string failure;
};

void quietenAlsa();

LoadedAudio loadAudioLibrary() {
  LoadedAudio result;
  AudioLibrary& a = result.functions;
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
  if (!sdl) {
    const char* why = dlerror();
    result.failure = why ? why : "SDL2 could not be loaded";
    return result;
  }
  bool all = true;
  auto find = [&all, sdl](const char* name, auto& function) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(sdl, name));
    all = all && function != nullptr;
  };
  find("SDL_SetHint", a.setHint);
  find("SDL_InitSubSystem", a.initSubSystem);
  find("SDL_QuitSubSystem", a.quitSubSystem);
  find("SDL_GetError", a.getError);
  find("SDL_OpenAudioDevice", a.openAudioDevice);
  find("SDL_CloseAudioDevice", a.closeAudioDevice);
  find("SDL_PauseAudioDevice", a.pauseAudioDevice);
  find("SDL_BuildAudioCVT", a.buildAudioCVT);
  find("SDL_ConvertAudio", a.convertAudio);
  if (!all) result.failure = "SDL2 lacks a function the game uses";
  result.loaded = all;
  if (all) quietenAlsa();
  return result;
}

// Loaded once: a library is loaded into the process, not into one output, and stays for the run.
const LoadedAudio& loadedAudio() {
  static const LoadedAudio loaded = loadAudioLibrary();
  return loaded;
}

// Null when the library cannot be had.
const AudioLibrary* audioLibrary() { return loadedAudio().loaded ? &loadedAudio().functions : nullptr; }

// Every use below comes after a successful opening, which loaded the library.
const AudioLibrary& audio() { return *audioLibrary(); }

// ALSA's own error handler prints every step of a failed search for a sound card on the standard
// error, some ten lines for a machine without one. SDL loads ALSA; when it is there, its
// messages go nowhere, and the one line below says what the player needs to know.
extern "C" void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Done once, as the library is loaded: the handler is libasound's own, one for the process.
void quietenAlsa() {
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetErrorHandler = int (*)(ErrorHandler);
  // The same library SDL uses: already loaded with SDL, or loaded now for SDL to find.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(ignoreAlsaMessage);
}

// Once for the output, whatever the sound dialog tries afterwards.
void sayThereIsNoSound(bool& said) {
  if (said) return;
  said = true;
  std::string why = audioLibrary() ? audio().getError() : loadedAudio().failure;
  for (char& c : why)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "tibbon: no sound device could be opened, so the game is silent (%s)\n",
               why.empty() ? "no reason given" : why.c_str());
}

bool startAudio() {
  if (!audioLibrary()) return false;
  // Qt keeps Ctrl+C and the other signals.
  audio().setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  audio().setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tibbon");
  return audio().initSubSystem(SDL_INIT_AUDIO) == 0;
}

enum class Source { Card, Speaker };

// Open and Close come from the settings and the quit; Sleep and Wake close and open again the
// device alone while nothing plays, the sounds and the audio library kept.
enum class Work { Close, Open, Sleep, Wake };

struct Request {
  Work work = Work::Close;
  uint32_t soundFlags = 0;
  int volume = 0;
};

// How long the output stays open once the last voice has ended. An open stream keeps the sound
// server mixing it even while it plays nothing, so a game that sits on a quiet screen closes it;
// reopening it on the server takes a few milliseconds, less than a period.
constexpr std::chrono::milliseconds quietBeforeSleep{1000};

// The output and the thread that opens and closes it. `lock` guards all but the mixer, which
// `feed` guards.
struct Output {
  std::mutex lock;
  std::condition_variable done;
  SDL_AudioDeviceID device = 0;
  // Closed for the quiet, its sounds kept: the next sound opens it again in the same format.
  bool asleep = false;
  SDL_AudioSpec format{};
  Source source = Source::Card;
  PendingSounds<Source> pending;
  // The latest opening or closing asked for and not yet begun.
  std::optional<Request> next;
  bool working = false;
  std::thread worker;
  std::function<void()> openingHook;
  // The one line that says the game is silent has been said.
  bool noSoundSaid = false;

  SoundMixer mixer;
  // The mixer, shared with the device's thread, and that thread's sleep while nothing plays.
  struct Feed {
    std::mutex lock;
    std::condition_variable wake;
    bool closing = false;
    bool waiting = false;
  } feed;

  ~Output() {
    // A program that ends without closing the output leaves the thread to the process's end.
    if (worker.joinable()) worker.detach();
  }
};

constexpr SoundId allSounds[] = {SoundId::Explosion, SoundId::BigExplosion,  SoundId::MissileLaunch,
                                 SoundId::ShieldHit, SoundId::EnergyRelease, SoundId::Victory,
                                 SoundId::Title};

void askToSleep(Output& output);

// The device's thread asks for each period here. While no voice plays it sleeps here until the
// next sound wakes it: a paused SDL 2 device would still wake every period to write silence.
// The buffer before the sleep holds the last sound's end and silence after it, and the server
// plays silence while no buffer comes, so neither the sleep nor the wake-up makes a click. A
// quiet that lasts has the sound thread close the device, which this thread cannot do itself.
void SDLCALL fillPeriod(void* userdata, Uint8* stream, int length) {
  Output& output = *static_cast<Output*>(userdata);
  const std::span<int16_t> out(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / 2);
  Output::Feed& feed = output.feed;
  std::unique_lock hold(feed.lock);
  feed.waiting = true;
  const auto due = [&output] { return output.feed.closing || output.mixer.voices() > 0; };
  if (!feed.wake.wait_for(hold, quietBeforeSleep, due)) {
    hold.unlock();
    askToSleep(output);
    hold.lock();
    feed.wake.wait(hold, due);
  }
  feed.waiting = false;
  if (feed.closing)
    std::fill(out.begin(), out.end(), int16_t{0});
  else
    output.mixer.mix(out);
}

// The stored samples in the device's format, by SDL's own converter; empty if it cannot convert.
std::vector<int16_t> toOutput(std::span<const uint8_t> samples, const WaveFormat& from,
                              const SDL_AudioSpec& to) {
  if (samples.empty()) return {};
  const SDL_AudioFormat format = from.bitsPerSample == 16 ? AUDIO_S16LSB : AUDIO_U8;
  SDL_AudioCVT cvt;
  if (audio().buildAudioCVT(&cvt, format, static_cast<Uint8>(from.channels ? from.channels : 1),
                            static_cast<int>(from.sampleRate), to.format, to.channels, to.freq) < 0)
    return {};
  std::vector<uint8_t> buffer(samples.size() * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::copy(samples.begin(), samples.end(), buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(samples.size());
  size_t length = samples.size();
  if (cvt.needed) {
    if (audio().convertAudio(&cvt) != 0) return {};
    length = static_cast<size_t>(cvt.len_cvt);
  }
  std::vector<int16_t> converted(length / 2);
  std::memcpy(converted.data(), buffer.data(), converted.size() * 2);
  return converted;
}

void loadCardSounds(Output& output, const SDL_AudioSpec& deviceFormat, int volume) {
  for (SoundId id : allSounds) {
    const std::span<const uint8_t> file = findResource(resourceTypeSound, soundOf(id));
    output.mixer.setSound(id, toOutput(waveSamples(file), readWaveFormat(file), deviceFormat));
  }
  output.mixer.setLevel(mixerVolume(volume));
}

// A speaker has no volume control: its beeps play at full level.
void loadSpeakerSounds(Output& output, const SDL_AudioSpec& deviceFormat) {
  const WaveFormat beepFormat{1, waveSampleRate, 8};
  for (SoundId id : allSounds)
    output.mixer.setSound(id, toOutput(speakerWave(id, waveSampleRate), beepFormat, deviceFormat));
  output.mixer.setLevel(SoundMixer::fullLevel);
}

// Starts a voice on the open output, `from` samples in, and wakes the device's thread at once.
void startVoice(Output& output, SoundId id, size_t from = 0) {
  std::lock_guard hold(output.feed.lock);
  if (output.mixer.start(id, from)) output.feed.wake.notify_one();
}

// On the sound thread: the output opened for the given settings, and the sounds asked for
// meanwhile played from where they would be now, those already over left out.
void openWith(Output& output, uint32_t soundFlags, int volume) {
  if (soundFlags & soundOffFlag) return;
  if (std::function<void()> hook = [&output] {
        std::lock_guard hold(output.lock);
        return output.openingHook;
      }())
    hook();
  if (!startAudio()) {
    sayThereIsNoSound(output.noSoundSaid);
    return;
  }
  // The stored sounds all have the first one's channels.
  const WaveFormat format = readWaveFormat(findResource(resourceTypeSound, soundOf(SoundId::Explosion)));
  SDL_AudioSpec wanted{};
  wanted.freq = outputRate;
  wanted.format = outputFormat;
  wanted.channels = static_cast<Uint8>(format.channels ? format.channels : 1);
  wanted.samples = periodSamples;
  wanted.callback = fillPeriod;
  wanted.userdata = &output;
  SDL_AudioSpec deviceFormat{};
  const SDL_AudioDeviceID device = audio().openAudioDevice(
      nullptr, 0, &wanted, &deviceFormat, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device == 0) {
    sayThereIsNoSound(output.noSoundSaid);
    audio().quitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The device opens paused: the sounds are loaded before its thread first asks for a period.
  const Source source = (soundFlags & speakerFlag) ? Source::Speaker : Source::Card;
  if (source == Source::Card)
    loadCardSounds(output, deviceFormat, volume);
  else
    loadSpeakerSounds(output, deviceFormat);
  audio().pauseAudioDevice(device, 0);
  // The conversions' working buffers were freed into this thread's own heap, which would keep
  // them for the rest of the run.
  malloc_trim(0);
  std::lock_guard hold(output.lock);
  output.device = device;
  output.format = deviceFormat;
  output.source = source;
  const auto now = PendingSounds<Source>::Clock::now();
  for (const auto& asked : output.pending.take())
    if (asked.source == source)
      startVoice(output, asked.id,
                 catchUpSamples(asked.asked, now, deviceFormat.freq, deviceFormat.channels));
}

// On the sound thread: the device closed, its thread ended.
void closeDevice(Output& output, SDL_AudioDeviceID device) {
  {
    std::lock_guard hold(output.feed.lock);
    output.feed.closing = true;
  }
  output.feed.wake.notify_all();
  // Waits for the device's thread to end.
  audio().closeAudioDevice(device);
  std::lock_guard hold(output.feed.lock);
  output.feed.closing = false;
  output.feed.waiting = false;
}

// On the sound thread: the device closed for the quiet, if it is open and still nothing plays.
// A sound asked for from here on wakes it.
void sleepNow(Output& output) {
  SDL_AudioDeviceID device = 0;
  {
    std::lock_guard hold(output.lock);
    std::lock_guard feedHold(output.feed.lock);
    if (!output.device || output.mixer.voices() > 0) return;
    std::swap(device, output.device);
    output.asleep = true;
  }
  closeDevice(output, device);
}

// On the sound thread: the device opened again in the format it had, and the sounds asked for
// while it slept started from their beginnings, as an open output would have started them: the
// opening takes less than the period an open output may take to start one.
void wakeNow(Output& output) {
  SDL_AudioSpec wanted{};
  {
    std::lock_guard hold(output.lock);
    if (!output.asleep) return;
    wanted = output.format;
  }
  wanted.callback = fillPeriod;
  wanted.userdata = &output;
  SDL_AudioSpec got{};
  const SDL_AudioDeviceID device = audio().openAudioDevice(nullptr, 0, &wanted, &got, 0);
  {
    std::lock_guard hold(output.lock);
    if (!device) {
      // The server is gone for now: the next sound tries again.
      output.pending.clear();
      return;
    }
    output.device = device;
    output.asleep = false;
    for (const auto& asked : output.pending.take())
      if (asked.source == output.source) startVoice(output, asked.id);
  }
  // The voices are there before the device's thread first asks for a period.
  audio().pauseAudioDevice(device, 0);
}

// On the sound thread: the output closed, if it was open.
void closeNow(Output& output) {
  SDL_AudioDeviceID device = 0;
  {
    std::lock_guard hold(output.lock);
    std::swap(device, output.device);
    if (!device && !output.asleep) return;
    output.asleep = false;
  }
  if (device) closeDevice(output, device);
  audio().quitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard hold(output.feed.lock);
  output.mixer.clear();
}

// The sound thread's work: each request in turn, the latest one winning over those not begun.
void carryOut(Output& output) {
  pthread_setname_np(pthread_self(), "sound");
  for (;;) {
    Request request;
    {
      std::lock_guard hold(output.lock);
      if (!output.next) {
        // What was asked for meanwhile cannot be played by an output that is not there.
        if (!output.device && !output.asleep) output.pending.clear();
        output.working = false;
        output.done.notify_all();
        return;
      }
      request = *output.next;
      output.next.reset();
    }
    switch (request.work) {
      case Work::Close:
        closeNow(output);
        break;
      case Work::Open:
        closeNow(output);
        openWith(output, request.soundFlags, request.volume);
        break;
      case Work::Sleep:
        sleepNow(output);
        break;
      case Work::Wake:
        wakeNow(output);
        break;
    }
  }
}

// A Sleep or Wake gives way to an opening or closing already asked for; those replace anything.
void ask(Output& output, Request request) {
  registerSoundResources();
  std::unique_lock hold(output.lock);
  const bool minor = request.work == Work::Sleep || request.work == Work::Wake;
  if (!minor || !output.next || output.next->work == Work::Sleep) output.next = request;
  if (output.working) return;
  output.working = true;
  // A thread that has said it is done has nothing left to do but end.
  if (output.worker.joinable()) output.worker.join();
  try {
    output.worker = std::thread(carryOut, std::ref(output));
    return;
  } catch (const std::system_error&) {
  }
  // Without a thread of its own the request is carried out here, except a sleep asked for by
  // the device's thread, which cannot close its own device.
  if (request.work == Work::Sleep) {
    output.next.reset();
    output.working = false;
    return;
  }
  hold.unlock();
  carryOut(output);
}

void askToSleep(Output& output) { ask(output, Request{Work::Sleep}); }

void waitForWork(Output& output) {
  std::unique_lock hold(output.lock);
  output.done.wait(hold, [&output] { return !output.working; });
  if (output.worker.joinable()) output.worker.join();
}

// A thread still working after `limit` is held inside the sound library; it is not joined.
bool waitForWork(Output& output, std::chrono::milliseconds limit) {
  std::unique_lock hold(output.lock);
  if (!output.done.wait_for(hold, limit, [&output] { return !output.working; })) return false;
  if (output.worker.joinable()) output.worker.join();
  return true;
}

Request fromSettings(const Settings& settings) { return {Work::Open, settings.soundFlags, settings.volume}; }

void play(Output& output, Source source, SoundId id) {
  std::unique_lock hold(output.lock);
  if (output.device) {
    if (output.source == source) startVoice(output, id);
  } else if (output.working || output.asleep) {
    output.pending.ask(source, id, PendingSounds<Source>::Clock::now());
    if (!output.asleep) return;
    hold.unlock();
    ask(output, Request{Work::Wake});
  }
}

}  // namespace

// The output's state lives apart from the object, so that the device's thread and the sound
// thread hold a place that does not move.
struct SoundDevice::State : Output {};

SoundDevice::SoundDevice(const Settings& settings)
    : settings_(settings), output_(std::make_unique<State>()) {}

// An output still open, or a sound thread still at work, is closed and waited for: nothing may
// run on an output that is gone. The program closes it with a limit before this.
SoundDevice::~SoundDevice() {
  bool busy = false;
  {
    std::lock_guard hold(output_->lock);
    busy = output_->working || output_->device || output_->asleep;
  }
  if (busy)
    close();
  else
    waitForWork(*output_);
}

uint16_t SoundDevice::id() const {
  std::lock_guard hold(output_->lock);
  return output_->device || output_->asleep ? 1 : 0;
}

int mixerVolume(int percent) { return std::clamp(percent, 0, 100) * SoundMixer::fullLevel / 100; }

bool SoundDevice::open() {
  ask(*output_, fromSettings(settings_));
  waitForWork(*output_);
  return true;
}

void SoundDevice::start() { ask(*output_, fromSettings(settings_)); }

void SoundDevice::close() {
  ask(*output_, Request{});
  waitForWork(*output_);
}

bool SoundDevice::close(std::chrono::milliseconds limit) {
  ask(*output_, Request{});
  return waitForWork(*output_, limit);
}

void SoundDevice::waitUntilDone() { waitForWork(*output_); }

void SoundDevice::playCard(SoundId id) { ::play(*output_, Source::Card, id); }

void SoundDevice::playSpeaker(SoundId id) { ::play(*output_, Source::Speaker, id); }

void SoundDevice::play(SoundId id) {
  routeSound(
      settings_.soundFlags, id, [this](SoundId card) { playCard(card); },
      [this](SoundId beeps) { playSpeaker(beeps); });
}

int SoundDevice::voicesPlaying() const {
  std::lock_guard hold(output_->feed.lock);
  return output_->mixer.voices();
}

bool SoundDevice::waiting() const {
  std::lock_guard hold(output_->lock);
  std::lock_guard feedHold(output_->feed.lock);
  return output_->feed.waiting || output_->asleep;
}

void SoundDevice::setOpeningHook(std::function<void()> hook) {
  std::lock_guard hold(output_->lock);
  output_->openingHook = std::move(hook);
}
