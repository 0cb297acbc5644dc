// A small PNG writer for developer tools: 8-bit RGB, uncompressed (stored) deflate blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pixels are 0x00RRGGBB, rows top first, as the drawing surface holds them.
std::vector<uint8_t> encodePng(const uint32_t* pixels, int width, int height);

// Writes the image to `path`; false when the file cannot be written.
bool writePng(const std::string& path, const uint32_t* pixels, int width, int height);

// The checksums PNG and zlib use, exposed for tests.
uint32_t crc32Of(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t adler32Of(const uint8_t* data, size_t size);
