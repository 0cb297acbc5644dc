// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Pixel buffers: black until drawn, memory only where drawn, a fault on a write past either end.
#include "render/pixel_buffer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// How many of the buffer's pages are in memory.
size_t residentPages(const PixelBuffer& buffer) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const auto* pixels = reinterpret_cast<const unsigned char*>(buffer.data());
  // mincore starts on a page boundary: the pixels' first page holds a little of the guard's slack.
  const size_t slack = reinterpret_cast<uintptr_t>(pixels) % page;
  const size_t bytes = buffer.size() * sizeof(uint32_t) + slack;
  std::vector<unsigned char> pages((bytes + page - 1) / page);
  if (mincore(const_cast<unsigned char*>(pixels - slack), bytes, pages.data()) != 0) return SIZE_MAX;
  size_t resident = 0;
  for (unsigned char p : pages) resident += p & 1;
  return resident;
}

TEST(PixelBuffer, IsBlackAndTakesMemoryOnlyWhereDrawn) {
  constexpr size_t pixels = 1000 * 1000;  // some thousand pages
  PixelBuffer buffer(pixels);
  ASSERT_EQ(buffer.size(), pixels);
  EXPECT_EQ(residentPages(buffer), 0u);

  buffer[0] = 0xFF0000;
  buffer[pixels / 2] = 0x00FF00;
  buffer[pixels - 1] = 0x0000FF;
  EXPECT_EQ(residentPages(buffer), 3u);
  // Counted before any read: a read maps the system's one page of zeros, which mincore counts.
  size_t drawn = 0;
  for (uint32_t p : buffer) drawn += p != 0;
  EXPECT_EQ(drawn, 3u);
}

TEST(PixelBufferDeathTest, AWritePastEitherEndFaultsAtOnce) {
  PixelBuffer buffer(1000);
  volatile uint32_t* pixels = buffer.data();
  pixels[999] = 1;
  EXPECT_DEATH(pixels[1000] = 1, "");
  // Before the start the guard begins right below the first page the pixels start in: any
  // further down is another mapping's, which may well be writable.
  const auto slack =
      reinterpret_cast<std::uintptr_t>(buffer.data()) % static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto firstOfGuard = -static_cast<std::ptrdiff_t>(slack / sizeof(uint32_t)) - 1;
  EXPECT_DEATH(pixels[firstOfGuard] = 1, "");
}

TEST(PixelBuffer, MovesAndComparesAsThePixelsItHolds) {
  PixelBuffer a(8);
  a[3] = 0x123456;
  // A copy is made only when asked for, never on the way into a function that takes a vector.
  static_assert(!std::is_convertible_v<const PixelBuffer&, std::vector<uint32_t>>);
  const std::vector<uint32_t> copy(a);
  EXPECT_EQ(copy, (std::vector<uint32_t>{0, 0, 0, 0x123456, 0, 0, 0, 0}));
  EXPECT_TRUE(a == copy);

  PixelBuffer b = std::move(a);
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  EXPECT_EQ(a.data(), nullptr);
  EXPECT_TRUE(b == copy);
  a = std::move(b);
  EXPECT_TRUE(a == copy);
  EXPECT_FALSE(a == PixelBuffer(8));
  EXPECT_FALSE(a == PixelBuffer(9));
}

}  // namespace
