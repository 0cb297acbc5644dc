// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Preloaded into the game by the slow-sound tests: loading SDL2 takes until the test says it may
// go on (the file named by TIBBON_TEST_SOUND_RELEASE exists), or TIBBON_TEST_SOUND_DELAY_MS
// milliseconds, as on a machine whose sound output is slow to open. While it waits, the file named
// by TIBBON_TEST_SOUND_WAITING exists.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

bool exists(const char* path) {
  if (FILE* f = std::fopen(path, "r")) {
    std::fclose(f);
    return true;
  }
  return false;
}

void touch(const char* path) {
  if (FILE* f = std::fopen(path, "w")) std::fclose(f);
}

}  // namespace

extern "C" void* dlopen(const char* file, int mode) {
  using Open = void* (*)(const char*, int);
  static const Open realOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
  const char* release = std::getenv("TIBBON_TEST_SOUND_RELEASE");
  const char* waiting = std::getenv("TIBBON_TEST_SOUND_WAITING");
  const char* delay = std::getenv("TIBBON_TEST_SOUND_DELAY_MS");
  if (file && delay && std::strstr(file, "libSDL2"))
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
  if (file && release && std::strstr(file, "libSDL2")) {
    if (waiting) touch(waiting);
    // Half a minute at most, so a test that never releases it still ends.
    for (int i = 0; i < 3000 && !exists(release); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return realOpen(file, mode);
}
