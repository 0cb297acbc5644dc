// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// PNG files for developer tools: 8-bit RGB, compressed by libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pixels are 0x00RRGGBB, rows top first, as the drawing surface holds them. Empty when libpng
// cannot encode the image.
std::vector<uint8_t> encodePng(const uint32_t* pixels, int width, int height);

// Writes the image to `path`; false when it cannot be encoded or the file cannot be written.
bool writePng(const std::string& path, const uint32_t* pixels, int width, int height);
