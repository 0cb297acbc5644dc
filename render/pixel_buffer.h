// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A frame-sized array of pixels that takes memory only where something has been drawn, and
// faults at once on a write past either end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The pixels live in a private anonymous mapping: a page that was never written reads as black
// and takes no memory, so a picture that leaves much of the field black costs the pages its
// drawing reached, not the frame.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  explicit PixelBuffer(size_t pixels);  // all black; throws std::bad_alloc when it cannot map
  ~PixelBuffer();
  PixelBuffer(PixelBuffer&& other) noexcept;
  PixelBuffer& operator=(PixelBuffer&& other) noexcept;
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  uint32_t* data() { return pixels_; }
  const uint32_t* data() const { return pixels_; }
  uint32_t& operator[](size_t i) { return pixels_[i]; }
  uint32_t operator[](size_t i) const { return pixels_[i]; }
  const uint32_t* begin() const { return pixels_; }
  const uint32_t* end() const { return pixels_ + size_; }

  // A copy, for callers that keep a picture to compare with a later one.
  explicit operator std::vector<uint32_t>() const { return {begin(), end()}; }
  friend bool operator==(const PixelBuffer& a, const std::vector<uint32_t>& b);
  friend bool operator==(const PixelBuffer& a, const PixelBuffer& b);

 private:
  uint32_t* pixels_ = nullptr;
  size_t size_ = 0;
};
