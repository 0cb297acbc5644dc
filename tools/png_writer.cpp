// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// PNG encoding through libpng's simplified writing interface.
#include "tools/png_writer.h"

#include <png.h>

#include <cstdio>

namespace {

// The surface's 0x00RRGGBB words as the R, G, B bytes libpng takes.
std::vector<uint8_t> rgbBytes(const uint32_t* pixels, int width, int height) {
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::vector<uint8_t> rgb;
  rgb.reserve(3 * count);
  for (size_t i = 0; i < count; ++i) {
    rgb.push_back(static_cast<uint8_t>(pixels[i] >> 16));
    rgb.push_back(static_cast<uint8_t>(pixels[i] >> 8));
    rgb.push_back(static_cast<uint8_t>(pixels[i]));
  }
  return rgb;
}

}  // namespace

std::vector<uint8_t> encodePng(const uint32_t* pixels, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::vector<uint8_t> rgb = rgbBytes(pixels, width, height);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const png_int_32 stride = 3 * width;
  // The first call only measures; the second writes into a buffer of that size.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), stride, nullptr)) return {};
  std::vector<uint8_t> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), stride, nullptr)) return {};
  png.resize(size);
  return png;
}

bool writePng(const std::string& path, const uint32_t* pixels, int width, int height) {
  const std::vector<uint8_t> png = encodePng(pixels, width, height);
  if (png.empty()) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  return std::fclose(file) == 0 && written;
}
