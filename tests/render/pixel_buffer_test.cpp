// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Pixel buffers: black until drawn, memory only where drawn, all of it given back by a clear.
#include "render/pixel_buffer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <utility>

namespace {

// How many of the buffer's pages are in memory.
size_t residentPages(const PixelBuffer& buffer) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t bytes = buffer.size() * sizeof(uint32_t);
  std::vector<unsigned char> pages((bytes + page - 1) / page);
  // The mapping starts on a page of its own.
  if (mincore(const_cast<uint32_t*>(buffer.data()), bytes, pages.data()) != 0) return SIZE_MAX;
  size_t resident = 0;
  for (unsigned char p : pages) resident += p & 1;
  return resident;
}

TEST(PixelBuffer, TakesMemoryOnlyWhereDrawnAndGivesItAllBackOnClear) {
  constexpr size_t pixels = 1000 * 1000;  // some thousand pages
  PixelBuffer buffer(pixels);
  ASSERT_EQ(buffer.size(), pixels);
  EXPECT_EQ(residentPages(buffer), 0u);

  buffer[0] = 0xFF0000;
  buffer[pixels / 2] = 0x00FF00;
  buffer[pixels - 1] = 0x0000FF;
  EXPECT_EQ(residentPages(buffer), 3u);

  buffer.clear();
  EXPECT_EQ(residentPages(buffer), 0u);
  // Counted before any read: a read maps the system's one page of zeros, which mincore counts.
  for (uint32_t p : buffer) ASSERT_EQ(p, 0u);
}

TEST(PixelBuffer, MovesAndComparesAsThePixelsItHolds) {
  PixelBuffer a(8);
  a[3] = 0x123456;
  const std::vector<uint32_t> copy = a;
  EXPECT_EQ(copy, (std::vector<uint32_t>{0, 0, 0, 0x123456, 0, 0, 0, 0}));
  EXPECT_TRUE(a == copy);

  PixelBuffer b = std::move(a);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(a.data(), nullptr);
  EXPECT_TRUE(b == copy);
  a = std::move(b);
  EXPECT_TRUE(a == copy);
  EXPECT_FALSE(a == PixelBuffer(8));
  EXPECT_FALSE(a == PixelBuffer(9));
}

}  // namespace
