// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Writing and reading the 44-byte header of the stored sounds.
#include "sound/wave_file.h"

#include <algorithm>
#include <cstring>

namespace {

// Little-endian fields of the header, written in place.
void put16(uint8_t* at, uint32_t value) {
  at[0] = value & 0xFF;
  at[1] = (value >> 8) & 0xFF;
}

void put32(uint8_t* at, uint32_t value) {
  put16(at, value & 0xFFFF);
  put16(at + 2, value >> 16);
}

// Tags of four letters ("WAVEfmt " is two in a row), written without the string's terminating zero.
template <size_t N>
void putTag(uint8_t* at, const char (&tag)[N]) {
  std::copy_n(tag, N - 1, at);
}

uint32_t get16(std::span<const uint8_t> file, size_t at) { return file[at] | file[at + 1] << 8; }

uint32_t get32(std::span<const uint8_t> file, size_t at) {
  return get16(file, at) | get16(file, at + 2) << 16;
}

bool hasTag(std::span<const uint8_t> file, size_t at, const char* tag) {
  return std::memcmp(file.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<uint8_t> makeWaveFile(std::span<const uint8_t> samples) {
  const auto length = static_cast<uint32_t>(samples.size());
  std::vector<uint8_t> out(waveHeaderSize + length);
  uint8_t* h = out.data();
  putTag(h, "RIFF");
  put32(h + 4, waveHeaderSize - 8 + length);
  putTag(h + 8, "WAVEfmt ");
  put32(h + 16, 16);
  put16(h + 20, 1);  // PCM
  put16(h + 22, 1);  // channels
  put32(h + 24, waveSampleRate);
  put32(h + 28, waveSampleRate);  // bytes a second
  put16(h + 32, 1);               // block alignment
  put16(h + 34, 8);               // bits per sample
  putTag(h + 36, "data");
  put32(h + 40, length);
  std::copy(samples.begin(), samples.end(), out.begin() + waveHeaderSize);
  return out;
}

WaveFormat readWaveFormat(std::span<const uint8_t> file) {
  if (file.size() < waveHeaderSize) return {};
  return {static_cast<uint16_t>(get16(file, 22)), get32(file, 24), static_cast<uint16_t>(get16(file, 34))};
}

std::span<const uint8_t> waveSamples(std::span<const uint8_t> file) {
  if (file.size() < waveHeaderSize || !hasTag(file, 0, "RIFF") || !hasTag(file, 8, "WAVE") ||
      !hasTag(file, 12, "fmt ") || !hasTag(file, 36, "data"))
    return {};
  const uint32_t length = get32(file, 40);
  if (length > file.size() - waveHeaderSize) return {};
  return file.subspan(waveHeaderSize, length);
}
