// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Pixel buffers on anonymous mappings.
#include "render/pixel_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace {

size_t pageSize() {
  static const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return page;
}

// The pixels' pages rounded up, with one inaccessible page on each side.
size_t mappedBytes(size_t pixels) {
  const size_t page = pageSize();
  return (pixels * sizeof(uint32_t) + page - 1) / page * page + 2 * page;
}

}  // namespace

// The pixels end where the guard page after them begins, so a write past the end faults at once,
// in every build, as a vector's would only under the address sanitizer.
PixelBuffer::PixelBuffer(size_t pixels) : size_(pixels) {
  if (pixels == 0) return;
  const size_t bytes = mappedBytes(pixels);
  void* mapped = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* first = static_cast<unsigned char*>(mapped);
  if (mprotect(first + pageSize(), bytes - 2 * pageSize(), PROT_READ | PROT_WRITE) != 0) {
    munmap(mapped, bytes);
    throw std::bad_alloc();
  }
  pixels_ = reinterpret_cast<uint32_t*>(first + bytes - pageSize()) - pixels;
}

PixelBuffer::~PixelBuffer() {
  if (!pixels_) return;
  const size_t bytes = mappedBytes(size_);
  munmap(reinterpret_cast<unsigned char*>(pixels_ + size_) + pageSize() - bytes, bytes);
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : pixels_(std::exchange(other.pixels_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
  if (this != &other) {
    PixelBuffer gone(std::move(*this));
    pixels_ = std::exchange(other.pixels_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

bool operator==(const PixelBuffer& a, const std::vector<uint32_t>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const PixelBuffer& a, const PixelBuffer& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
