// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Pixel buffers on anonymous mappings.
#include "render/pixel_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>
#include <utility>

PixelBuffer::PixelBuffer(size_t pixels) : size_(pixels) {
  if (pixels == 0) return;
  void* mapped =
      mmap(nullptr, pixels * sizeof(uint32_t), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  pixels_ = static_cast<uint32_t*>(mapped);
}

PixelBuffer::~PixelBuffer() {
  if (pixels_) munmap(pixels_, size_ * sizeof(uint32_t));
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

void PixelBuffer::clear() {
  if (!pixels_) return;
  // A private anonymous page given back reads as zeros when next touched.
  if (madvise(pixels_, size_ * sizeof(uint32_t), MADV_DONTNEED) != 0) std::fill_n(pixels_, size_, 0u);
}

bool operator==(const PixelBuffer& a, const std::vector<uint32_t>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const PixelBuffer& a, const PixelBuffer& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
