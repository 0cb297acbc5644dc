// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Synthesises the game's seven sound effects; the build writes them as the sound library's table.
//
//   make_sound_data --table FILE.cpp           the table file (the build runs this)
//   make_sound_data --report                   level and pitch of each tenth of a second
//   make_sound_data --wav DIR                  the seven sounds as .wav files, to listen to
//
// Everything is deterministic (the noise comes from a fixed linear congruential generator), so
// every build makes the same sounds byte for byte.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sound/wave_file.h"

namespace {

constexpr double rate = waveSampleRate;
constexpr double pi = 3.14159265358979323846;

// A fixed generator, so the noise is the same on every run and every machine.
class Noise {
 public:
  // Uniform in [0, 1).
  double next() {
    state_ = state_ * 1103515245u + 12345u;
    return ((state_ >> 8) & 0xFFFF) / 65536.0;
  }
  double between(double low, double high) { return low + (high - low) * next(); }

 private:
  uint32_t state_ = 0x7BB0u;
};

// A level in peak deviation from silence (0 to 127) at each point, joined exponentially between
// points (linearly when one end is 0), so a sound dies away as sounds do.
struct Point {
  double time;
  double level;
};

double envelope(const std::vector<Point>& points, double t) {
  if (t <= points.front().time) return points.front().level;
  for (size_t i = 1; i < points.size(); ++i) {
    const Point& a = points[i - 1];
    const Point& b = points[i];
    if (t > b.time) continue;
    const double f = (t - a.time) / (b.time - a.time);
    if (a.level <= 0 || b.level <= 0) return a.level + (b.level - a.level) * f;
    return a.level * std::pow(b.level / a.level, f);
  }
  return points.back().level;
}

// Samples as deviations from silence, turned to unsigned bytes at the end.
using Wave = std::vector<double>;

std::vector<uint8_t> toBytes(const Wave& wave) {
  std::vector<uint8_t> bytes;
  bytes.reserve(wave.size());
  for (double v : wave) {
    const double clipped = std::fmax(-127.0, std::fmin(127.0, v));
    bytes.push_back(static_cast<uint8_t>(waveSilence + std::lround(clipped)));
  }
  return bytes;
}

// Noise made of half-cycles of random length around a falling pitch, each with its own random
// height: it sounds like a filtered burst, and its zero-crossing rate follows the pitch.
struct Rumble {
  int samples;
  double startPitch;  // Hz at `startTime`
  double endPitch;    // Hz at `endTime`
  double startTime;
  double endTime;
  double lengthJitter;  // half-cycle lengths vary by this fraction either way
  double lowestHeight;  // half-cycle heights lie between this and 1
  std::vector<Point> levels;
};

Wave rumble(const Rumble& r, Noise& noise) {
  Wave wave(r.samples, 0.0);
  double sign = 1;
  int at = 0;
  while (at < r.samples) {
    const double t = at / rate;
    const double f = std::fmax(0.0, std::fmin(1.0, (t - r.startTime) / (r.endTime - r.startTime)));
    const double pitch = r.startPitch * std::pow(r.endPitch / r.startPitch, f);
    const double half = rate / (2 * pitch) * noise.between(1 - r.lengthJitter, 1 + r.lengthJitter);
    const int length = std::max(1, static_cast<int>(std::lround(half)));
    const double height = noise.between(r.lowestHeight, 1.0);
    for (int i = 0; i < length && at + i < r.samples; ++i) {
      const double shape = std::sin(pi * (i + 0.5) / length);
      wave[at + i] = sign * height * shape * envelope(r.levels, (at + i) / rate);
    }
    at += length;
    sign = -sign;
  }
  return wave;
}

// A tone whose pitch moves from one value to another; `hardness` above 1 squares the sine off,
// which makes it brassy and loud.
struct Tone {
  double start;  // seconds
  double length;
  double fromPitch;
  double toPitch;
  double level;
  double hardness;
};

void addTone(Wave& wave, const Tone& tone, double& phase) {
  const int first = static_cast<int>(tone.start * rate);
  const int count = static_cast<int>(tone.length * rate);
  const double ramp = 0.004 * rate;  // soft edges, so the notes do not click
  const double norm = std::tanh(tone.hardness);
  for (int i = 0; i < count && first + i < static_cast<int>(wave.size()); ++i) {
    const double f = static_cast<double>(i) / count;
    phase += 2 * pi * (tone.fromPitch + (tone.toPitch - tone.fromPitch) * f) / rate;
    const double edge = std::fmin(1.0, std::fmin(i / ramp, (count - i) / ramp));
    wave[first + i] += tone.level * edge * std::tanh(tone.hardness * std::sin(phase)) / norm;
  }
}

Wave explosion(Noise& noise) {
  return rumble({2972, 1900, 520, 0.03, 0.235, 0.45, 0.55, {{0, 84}, {0.1, 21}, {0.2, 9}, {0.2696, 2}}},
                noise);
}

Wave bigExplosion(Noise& noise) {
  return rumble({28600, 360, 215, 0.05, 2.54, 0.5, 0.5, {{0, 79}, {0.3, 66}, {2.5, 20}, {2.594, 0}}}, noise);
}

// A short rising-then-falling chirp: the whoosh of a missile leaving its launcher.
Wave missileLaunch() {
  Wave wave(410, 0.0);
  double phase = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const double t = i / rate;
    const double pitch = 900 - 350 * t / 0.0372;
    phase += 2 * pi * pitch / rate;
    const double level = envelope({{0, 0}, {0.002, 78}, {0.0372, 3}}, t);
    wave[i] = level * std::sin(phase);
  }
  return wave;
}

Wave shieldHit(Noise& noise) {
  return rumble(
      {3596, 520, 240, 0.03, 0.3, 0.12, 0.85, {{0, 109}, {0.1, 73}, {0.2, 38}, {0.3, 5}, {0.326, 0}}}, noise);
}

// A rising arpeggio that ends on a held high note.
Wave victory() {
  Wave wave(14594, 0.0);
  const Tone notes[] = {
      // start  length  from    to      level  hardness
      {0.00, 0.10, 330, 330, 127, 3}, {0.11, 0.10, 392, 392, 127, 3},     {0.22, 0.10, 523, 523, 127, 3},
      {0.33, 0.10, 659, 659, 127, 3}, {0.44, 0.16, 784, 784, 127, 3},     {0.61, 0.10, 659, 659, 127, 3},
      {0.72, 0.10, 784, 784, 127, 3}, {0.83, 0.4886, 1047, 1047, 127, 3},
  };
  for (const Tone& note : notes) {
    double phase = 0;
    addTone(wave, note, phase);
  }
  // The held note fades out over the last 0.3 s.
  const int fadeFrom = static_cast<int>(wave.size()) - static_cast<int>(0.3 * rate);
  for (size_t i = fadeFrom; i < wave.size(); ++i)
    wave[i] *= static_cast<double>(wave.size() - i) / (wave.size() - fadeFrom);
  return wave;
}

// Silence while the title's letters come in, then three rising notes at full level.
Wave title() {
  Wave wave(27560, 0.0);
  double phase = 0;
  const Tone notes[] = {
      // start  length  from  to    level  hardness
      {1.15, 0.15, 392, 392, 127, 4},
      {1.30, 0.15, 523, 523, 127, 4},
      {1.45, 0.45, 659, 700, 127, 4},
  };
  for (const Tone& note : notes) addTone(wave, note, phase);
  // Full level to 1.8 s, gone by 1.9 s.
  for (size_t i = 0; i < wave.size(); ++i) wave[i] *= envelope({{1.8, 1}, {1.9, 0}}, i / rate);
  return wave;
}

struct Sound {
  int id;
  const char* name;
  std::vector<uint8_t> samples;
};

std::vector<Sound> makeSounds() {
  Noise noise;
  std::vector<Sound> sounds;
  sounds.push_back({901, "explosion", toBytes(explosion(noise))});
  sounds.push_back({902, "bigExplosion", toBytes(bigExplosion(noise))});
  sounds.push_back({903, "missileLaunch", toBytes(missileLaunch())});
  sounds.push_back({904, "shieldHit", toBytes(shieldHit(noise))});
  // The energy release is the explosion played backwards.
  sounds.push_back({905, "energyRelease", {sounds[0].samples.rbegin(), sounds[0].samples.rend()}});
  sounds.push_back({906, "victory", toBytes(victory())});
  sounds.push_back({907, "title", toBytes(title())});
  return sounds;
}

void writeTable(const std::vector<Sound>& sounds, FILE* out) {
  std::fprintf(
      out,
      "// The seven sound effects as complete RIFF WAVE files (8-bit mono PCM, 11025 Hz): resources\n"
      "// of type 102. Written by tools/make_sound_data.cpp at build time.\n"
      "#include \"sound/hex_bytes.h\"\n"
      "#include \"sound/sound_resources.h\"\n\n"
      "namespace {\n\n"
      "// clang-format off\n");
  for (const Sound& sound : sounds) {
    const std::vector<uint8_t> file = makeWaveFile(sound.samples);
    std::fprintf(out, "\n// %d: %zu samples, %.2f s.\n", sound.id, sound.samples.size(),
                 sound.samples.size() / rate);
    std::fprintf(out, "constexpr auto %s = hexBytes<%zu>(\n", sound.name, file.size());
    for (size_t i = 0; i < file.size(); i += 40) {
      std::fprintf(out, "    \"");
      for (size_t j = i; j < i + 40 && j < file.size(); ++j) std::fprintf(out, "%02x", file[j]);
      std::fprintf(out, "\"%s\n", i + 40 >= file.size() ? ");" : "");
    }
  }
  std::fprintf(out, "\nconstexpr ResourceEntry soundTable[] = {\n");
  for (const Sound& sound : sounds)
    std::fprintf(out, "    {resourceTypeSound, %d, %s},\n", sound.id, sound.name);
  std::fprintf(out,
               "};\n\n"
               "// clang-format on\n\n"
               "}  // namespace\n\n"
               "std::span<const ResourceEntry> soundResources() { return soundTable; }\n");
}

// Peak level and zero-crossing pitch of each tenth of a second, for tuning against the
// intended character of each sound.
void report(const std::vector<Sound>& sounds) {
  const int tenth = static_cast<int>(rate / 10);
  for (const Sound& sound : sounds) {
    std::printf("%d %s (%zu samples)\n", sound.id, sound.name, sound.samples.size());
    for (size_t from = 0; from < sound.samples.size(); from += tenth) {
      const size_t to = std::min(sound.samples.size(), from + tenth);
      int peak = 0, crossings = 0;
      for (size_t i = from; i < to; ++i) {
        peak = std::max(peak, std::abs(sound.samples[i] - waveSilence));
        if (i > from && (sound.samples[i - 1] < waveSilence) != (sound.samples[i] < waveSilence)) ++crossings;
      }
      std::printf("  %4.1f s  level %3d  pitch %5.0f Hz\n", from / rate, peak,
                  crossings / 2.0 * rate / (to - from));
    }
  }
}

void writeWaveFiles(const std::vector<Sound>& sounds, const std::string& dir) {
  for (const Sound& sound : sounds) {
    const std::vector<uint8_t> file = makeWaveFile(sound.samples);
    const std::string path = dir + "/" + std::to_string(sound.id) + ".wav";
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
      std::fwrite(file.data(), 1, file.size(), out);
      std::fclose(out);
    } else {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
  }
}

// Written beside the target and renamed over it, so a failed run never leaves half a table that
// the build would take as up to date.
bool writeTableFile(const std::vector<Sound>& sounds, const std::string& path) {
  const std::string partial = path + ".partial";
  FILE* out = std::fopen(partial.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", partial.c_str());
    return false;
  }
  writeTable(sounds, out);
  const bool written = !std::ferror(out);
  if (std::fclose(out) != 0 || !written || std::rename(partial.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::remove(partial.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Sound> sounds = makeSounds();
  if (argc == 2 && std::strcmp(argv[1], "--report") == 0) {
    report(sounds);
  } else if (argc == 3 && std::strcmp(argv[1], "--wav") == 0) {
    writeWaveFiles(sounds, argv[2]);
  } else if (argc == 3 && std::strcmp(argv[1], "--table") == 0) {
    return writeTableFile(sounds, argv[2]) ? 0 : 1;
  } else {
    std::fprintf(stderr, "usage: make_sound_data --table FILE.cpp | --report | --wav DIR\n");
    return 2;
  }
  return 0;
}
