// The PNG writer: known checksums, and images that an independent reader decodes pixel for pixel.
#include "tools/png_writer.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(PngWriter, ChecksumsMatchTheirKnownValues) {
  const std::string text = "123456789";
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  EXPECT_EQ(crc32Of(bytes, text.size()), 0xCBF43926u);
  EXPECT_EQ(adler32Of(bytes, text.size()), 0x091E01DEu);
  EXPECT_EQ(adler32Of(nullptr, 0), 1u);
}

TEST(PngWriter, ImagesDecodeToTheSamePixels) {
  // 300 x 100 needs more than one stored block of 65535 bytes.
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

}  // namespace
