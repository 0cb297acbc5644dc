// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The PNG writer: images that an independent reader decodes pixel for pixel.
#include "tools/png_writer.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(PngWriter, ImagesDecodeToTheSamePixels) {
  // From one pixel to 90,000 bytes of noise, more than one deflate block holds.
  struct Size {
    int w, h;
  } sizes[] = {{1, 1}, {3, 2}, {300, 100}};
  for (Size size : sizes) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size.w) * size.h);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    const std::vector<uint8_t> png = encodePng(pixels.data(), size.w, size.h);
    QImage image;
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"))
        << size.w << "x" << size.h;
    ASSERT_EQ(image.width(), size.w);
    ASSERT_EQ(image.height(), size.h);
    for (int y = 0; y < size.h; ++y)
      for (int x = 0; x < size.w; ++x)
        ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, pixels[static_cast<size_t>(y) * size.w + x]) << x << "," << y;
  }
}

// A playfield is mostly black: its file is a small part of its raw size, not stored as it is.
TEST(PngWriter, APlayfieldIsCompressed) {
  const int width = 500, height = 502;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
  for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(height / 2) * width + x] = 0xFF0000;
  const std::vector<uint8_t> png = encodePng(pixels.data(), width, height);
  EXPECT_LT(png.size(), static_cast<size_t>(3 * width * height) / 50);
  QImage image;
  ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
  EXPECT_EQ(image.pixel(7, height / 2) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(7, 0) & 0xFFFFFF, 0u);
}

}  // namespace
