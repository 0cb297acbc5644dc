// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The time from a sound's request to its first sample on the sound server: the game's output
// opened on the server the environment names, the sink's monitor read through parec, and the
// missile's click asked for again and again at random moments after the one before has ended.
// Prints each figure's median and spread, with the device period as the baseline; then, with
// QUIET_TRIALS given, the same for requests that each come after QUIET seconds of silence.
// Usage: sound_latency MONITOR TRIALS [QUIET QUIET_TRIALS]
//        (PULSE_SERVER set, SDL_AUDIODRIVER=pulseaudio)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound_id.h"
#include "sound/settings.h"
#include "sound/sound_device.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int rate = 48000;
// One millisecond a read, so that a sample's time is known to about that.
constexpr size_t readSamples = rate / 1000;

// What the recorder's thread tells the trials: when the first sample after arming was heard.
struct Listener {
  std::mutex lock;
  bool armed = false;
  Clock::time_point heardAt;
  std::atomic<bool> heard{false};
};

void listen(FILE* recording, Listener& listener) {
  std::vector<int16_t> samples(readSamples);
  for (;;) {
    const size_t got = std::fread(samples.data(), 2, samples.size(), recording);
    const Clock::time_point now = Clock::now();
    if (got == 0) return;
    std::lock_guard hold(listener.lock);
    if (!listener.armed) continue;
    for (size_t i = 0; i < got; ++i)
      if (samples[i] != 0) {
        listener.heardAt = now - std::chrono::microseconds((got - i) * 1000000 / rate);
        listener.armed = false;
        listener.heard = true;
        break;
      }
  }
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Asks for the click after `quiet` and returns how long it took to reach the sink, in ms; a
// negative value when it was not heard within a second.
double timeOneClick(SoundDevice& device, Listener& listener, std::chrono::milliseconds quiet) {
  std::this_thread::sleep_for(quiet);
  {
    std::lock_guard hold(listener.lock);
    listener.armed = true;
    listener.heard = false;
  }
  const Clock::time_point asked = Clock::now();
  device.playCard(SoundId::MissileLaunch);
  for (int waited = 0; !listener.heard && waited < 1000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::lock_guard hold(listener.lock);
  listener.armed = false;
  return listener.heard ? std::chrono::duration<double, std::milli>(listener.heardAt - asked).count() : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: sound_latency MONITOR TRIALS [QUIET QUIET_TRIALS]\n");
    return 2;
  }
  const int trials = std::atoi(argv[2]);
  const int quietSeconds = argc == 5 ? std::atoi(argv[3]) : 0;
  const int quietTrials = argc == 5 ? std::atoi(argv[4]) : 0;
  const std::string command = std::string("parec -d ") + argv[1] +
                              " --raw --format=s16le --rate=48000 --channels=1 --latency-msec=1 2>/dev/null";
  FILE* recording = popen(command.c_str(), "r");
  if (!recording) return 1;
  // The recorder's thread is left to the end of the process, which may come by any return below.
  static Listener listener;
  std::thread(listen, recording, std::ref(listener)).detach();
  // The recorder's first second comes late and all at once, which would pass for the output's
  // latency; it settles before the output opens.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  Settings settings{};
  settings.soundFlags = 0;
  settings.volume = 100;
  SoundDevice device(settings);
  device.open();
  if (device.id() == 0) {
    std::fprintf(stderr, "sound_latency: no sound output\n");
    return 1;
  }
  std::mt19937 random(1);
  std::vector<double> latencies;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  for (int trial = 0; trial < trials; ++trial) {
    // Past the click's 40 ms, so that the output has gone quiet, at a random point of a period.
    const double took = timeOneClick(device, listener, std::chrono::milliseconds(300 + random() % 50));
    if (took >= 0) latencies.push_back(took);
    if (took >= 0 && trial == 0) std::printf("the first request after the opening: %.1f ms\n", took);
  }
  std::vector<double> afterQuiet;
  for (int trial = 0; trial < quietTrials; ++trial) {
    const double took =
        timeOneClick(device, listener, std::chrono::milliseconds(1000 * quietSeconds + random() % 50));
    if (took >= 0) afterQuiet.push_back(took);
  }
  device.close();
  std::sort(latencies.begin(), latencies.end());
  if (latencies.empty()) {
    std::printf("no sound was heard\n");
    return 1;
  }
  const double period = 1024.0 * 1000 / rate;
  std::printf(
      "request to first sample at the sink: median %.1f ms (min %.1f, 90th percentile %.1f, max %.1f, "
      "%zu of %d heard); device period %.1f ms; median / period %.2f\n",
      median(latencies), latencies.front(), latencies[latencies.size() * 9 / 10], latencies.back(),
      latencies.size(), trials, period, median(latencies) / period);
  if (quietTrials > 0) {
    std::printf("after %d s of silence, request to first sample at the sink:", quietSeconds);
    for (double took : afterQuiet) std::printf(" %.1f", took);
    std::sort(afterQuiet.begin(), afterQuiet.end());
    std::printf(" ms (median %.1f, max %.1f, %zu of %d heard); device period %.1f ms\n", median(afterQuiet),
                afterQuiet.empty() ? 0.0 : afterQuiet.back(), afterQuiet.size(), quietTrials, period);
  }
  std::fflush(stdout);
  std::_Exit(0);
}
