// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// What a recording of the sound server's output holds, for the sound test: how well a stored
// sound matches it, how loud it is, and which tones it plays.
//
//   sound_probe match RECORDING RATE SOUND.wav   best normalised cross-correlation, and where
//   sound_probe level RECORDING                  peak and RMS of the samples
//   sound_probe tones RECORDING RATE             the tones of the loud stretches, in order
//
// RECORDING is raw signed 16-bit little-endian mono at RATE samples a second; SOUND.wav is
// 8-bit unsigned mono PCM as the game stores its sounds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<double> readRecording(const char* path) {
  const std::vector<uint8_t> bytes = readFile(path);
  std::vector<double> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return samples;
}

// The samples of the data chunk of a 44-byte-header wave file, centred on 0; its rate in `rate`.
std::vector<double> readWave(const char* path, double& rate) {
  const std::vector<uint8_t> bytes = readFile(path);
  if (bytes.size() < 44) return {};
  rate = bytes[24] | bytes[25] << 8 | bytes[26] << 16 | static_cast<uint32_t>(bytes[27]) << 24;
  std::vector<double> samples;
  for (size_t i = 44; i < bytes.size(); ++i) samples.push_back(bytes[i] - 128.0);
  return samples;
}

// Linear interpolation: enough for a comparison, the output's band-limited resampler being the
// thing under test.
std::vector<double> resample(const std::vector<double>& in, double from, double to) {
  std::vector<double> out(static_cast<size_t>(static_cast<double>(in.size()) * to / from));
  for (size_t i = 0; i < out.size(); ++i) {
    const double at = static_cast<double>(i) * from / to;
    const size_t k = static_cast<size_t>(at);
    const double f = at - static_cast<double>(k);
    out[i] = in[k] * (1 - f) + (k + 1 < in.size() ? in[k + 1] : 0) * f;
  }
  return out;
}

// The first sample whose magnitude reaches `fraction` of the peak; the size when none does.
size_t onset(const std::vector<double>& s, double fraction) {
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::fabs(v));
  for (size_t i = 0; i < s.size(); ++i)
    if (peak > 0 && std::fabs(s[i]) >= fraction * peak) return i;
  return s.size();
}

int match(const char* recordingPath, double rate, const char* wavePath) {
  const std::vector<double> heard = readRecording(recordingPath);
  double storedRate = 0;
  const std::vector<double> stored = readWave(wavePath, storedRate);
  if (stored.empty() || storedRate <= 0) {
    std::fprintf(stderr, "sound_probe: %s is no wave file\n", wavePath);
    return 2;
  }
  const std::vector<double> ref = resample(stored, storedRate, rate);
  // The loud part of both lines them up roughly; the search runs a tenth of a second either way.
  const long heardOnset = static_cast<long>(onset(heard, 0.5));
  const long refOnset = static_cast<long>(onset(ref, 0.5));
  const long centre = heardOnset - refOnset;
  const long span = static_cast<long>(rate / 10);
  double refEnergy = 0;
  for (double v : ref) refEnergy += v * v;
  double best = 0;
  long bestLag = 0;
  for (long lag = centre - span; lag <= centre + span; ++lag) {
    double dot = 0, energy = 0;
    for (size_t i = 0; i < ref.size(); ++i) {
      const long j = lag + static_cast<long>(i);
      if (j < 0 || j >= static_cast<long>(heard.size())) continue;
      dot += ref[i] * heard[static_cast<size_t>(j)];
      energy += heard[static_cast<size_t>(j)] * heard[static_cast<size_t>(j)];
    }
    const double c = (energy > 0 && refEnergy > 0) ? dot / std::sqrt(energy * refEnergy) : 0;
    if (c > best) {
      best = c;
      bestLag = lag;
    }
  }
  std::printf("correlation %.4f at %.3f s\n", best, static_cast<double>(bestLag) / rate);
  return 0;
}

int level(const char* recordingPath) {
  const std::vector<double> heard = readRecording(recordingPath);
  double peak = 0, sum = 0;
  for (double v : heard) {
    peak = std::max(peak, std::fabs(v));
    sum += v * v;
  }
  std::printf("peak %.0f rms %.1f samples %zu\n", peak, heard.empty() ? 0.0 : std::sqrt(sum / heard.size()),
              heard.size());
  return 0;
}

// The periods between rising zero crossings, each taken where the wave between them is loud;
// runs of periods within 10 % of one another make one tone, said as its frequency (periods over
// their time) and its length. Runs shorter than 30 ms are left out.
int tones(const char* recordingPath, double rate) {
  const std::vector<double> heard = readRecording(recordingPath);
  double peak = 0;
  for (double v : heard) peak = std::max(peak, std::fabs(v));
  struct Tone {
    size_t start, end;
    int periods;
  };
  std::vector<Tone> found;
  size_t last = 0;
  bool haveLast = false;
  double runPeriod = 0;
  for (size_t i = 1; i < heard.size(); ++i) {
    if (!(heard[i - 1] < 0 && heard[i] >= 0)) continue;
    if (haveLast) {
      double loud = 0;
      for (size_t k = last; k < i; ++k) loud = std::max(loud, std::fabs(heard[k]));
      const double period = static_cast<double>(i - last);
      if (peak > 0 && loud >= peak / 4) {
        if (!found.empty() && found.back().end == last && std::fabs(period - runPeriod) <= 0.1 * runPeriod) {
          found.back().end = i;
          ++found.back().periods;
        } else {
          found.push_back({last, i, 1});
          runPeriod = period;
        }
      }
    }
    last = i;
    haveLast = true;
  }
  for (const Tone& t : found) {
    const double seconds = static_cast<double>(t.end - t.start) / rate;
    if (seconds >= 0.03)
      std::printf("%.0f Hz %.0f ms at %.3f s\n", t.periods / seconds, seconds * 1000,
                  static_cast<double>(t.start) / rate);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "match") == 0) return match(argv[2], std::atof(argv[3]), argv[4]);
  if (argc == 3 && std::strcmp(argv[1], "level") == 0) return level(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "tones") == 0) return tones(argv[2], std::atof(argv[3]));
  std::fprintf(
      stderr, "usage: sound_probe match RECORDING RATE SOUND.wav | level RECORDING | tones RECORDING RATE\n");
  return 2;
}
