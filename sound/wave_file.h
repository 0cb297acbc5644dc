// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// RIFF WAVE files of 8-bit mono PCM: the form in which the sounds are stored and handed to the mixer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

inline constexpr int waveHeaderSize = 44;
inline constexpr int waveSampleRate = 11025;
inline constexpr uint8_t waveSilence = 128;

// The format fields the device is set from; the byte offsets are those of the 44-byte header.
struct WaveFormat {
  uint16_t channels;       // 16 bits at byte 22
  uint32_t sampleRate;     // 32 bits at byte 24
  uint16_t bitsPerSample;  // 16 bits at byte 34
};

// A complete file: the header ("RIFF", "WAVE", a 16-byte "fmt " chunk, "data") and the samples,
// unsigned 8-bit, one channel, `waveSampleRate` samples a second.
std::vector<uint8_t> makeWaveFile(std::span<const uint8_t> samples);

// Zeros when the file is too short to hold a header.
WaveFormat readWaveFormat(std::span<const uint8_t> file);

// The samples of the "data" chunk of a file laid out as makeWaveFile writes it; empty when the
// header does not say so.
std::span<const uint8_t> waveSamples(std::span<const uint8_t> file);
