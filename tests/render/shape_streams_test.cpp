// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The stored shape streams: framing and the orders they use, the blast's exact bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "render/shape_library.h"

namespace {

// Assembles four bytes, lowest first, and does no bounds check, so callers must know that at + 3
// is inside the data. The top byte is made unsigned before its shift because a byte of 0x80 or
// more would not fit an int. The blast's radius bytes 00 00 28 00 give 0x280000, which is 40 in
// 16.16 fixed point.
int32_t read32(std::span<const uint8_t> data, size_t at) {
  return static_cast<int32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                              static_cast<uint32_t>(data[at + 3]) << 24);
}

// decode appends to both lists as it walks, so each stream needs a fresh one. A code goes in
// before its order is checked, so after a failure the last code can be the one refused.
struct Decoded {
  std::vector<uint32_t> colours;
  std::vector<uint8_t> codes;
};

// Walks a stream by the framing rules and checks each order against what the shapes may hold.
// Returns the problem found, or the colours and codes in order.
std::optional<std::string> decode(std::span<const uint8_t> s, Decoded& out) {
  size_t at = 0;
  bool positionSet = false;
  int openElements = 0;
  while (at < s.size()) {
    uint8_t code = s[at];
    out.codes.push_back(code);
    // These two orders carry their operand where the others carry a length, so they must be
    // handled before the length is read.
    if (code == 0x0C || code == 0x0D) {
      if (at + 2 > s.size()) return "two-byte order cut short";
      if (s[at + 1] != (code == 0x0C ? 4 : 5)) return "mix other than exclusive-or / leave alone";
      at += 2;
      continue;
    }
    if (at + 2 > s.size()) return "length byte missing";
    size_t n = s[at + 1];
    // Checked before subspan, whose range must lie inside the stream. An order that ends exactly
    // at the end passes.
    if (at + 2 + n > s.size()) return "order runs past the end";
    auto data = s.subspan(at + 2, n);
    switch (code) {
      case 0xA6:
        if (n != 4 || data[0] != 0) return "bad colour order";
        // After a leading zero the lowest byte comes first: the blast's 00 00 00 FF gives
        // 0xFF0000.
        out.colours.push_back(data[1] | data[2] << 8 | data[3] << 16);
        break;
      case 0x21:
        if (n != 8) return "bad position order";
        positionSet = true;
        break;
      case 0x22:
        if (n != 16 || read32(data, 0) != 1 || read32(data, 4) != 1 || read32(data, 8) != 0 ||
            read32(data, 12) != 0)
          return "arc parameters other than the unit circle";
        break;
      case 0x87:
        // The length test comes first, so read32 is not reached with fewer than four bytes.
        if (n != 4 || !positionSet || read32(data, 0) <= 0) return "bad full arc";
        break;
      case 0x81:
        // A point takes 8 bytes. One is enough here because the line starts at the current
        // position; 0xC1 brings its own start and so needs two, 16 bytes.
        if (n == 0 || n % 8 != 0 || !positionSet) return "bad line at current position";
        break;
      case 0xC1:
        if (n < 16 || n % 8 != 0) return "bad line at given position";
        positionSet = true;
        break;
      case 0xD2:
        // Elements may not nest, so openElements is only ever 0 or 1.
        if (n != 4 || read32(data, 0) != 193 || openElements != 0) return "bad begin element";
        ++openElements;
        break;
      case 0x49:
        if (n != 0 || openElements != 1) return "bad end element";
        --openElements;
        break;
      case 0x24:
        // Four leading bytes and six 32-bit values make 28. The first four values must be the
        // identity, with 0x10000 as one; the last two, the translation, may be anything.
        if (n != 28 || data[0] != 0 || data[1] != 1 || data[2] != 0xCC || data[3] != 0x0C ||
            read32(data, 4) != 0x10000 || read32(data, 8) != 0 || read32(data, 12) != 0 ||
            read32(data, 16) != 0x10000)
          return "model transform other than an added translation";
        break;
      default:
        return "order code " + std::to_string(code) + " has no place in a shape";
    }
    at += 2 + n;
  }
  if (openElements != 0) return "element left open";
  return std::nullopt;
}

TEST(ShapeStreams, EachParsesToTheEndAndBeginsWithTheMixOrders) {
  for (const LibraryShape& shape : libraryShapes()) {
    if (shape.stream().empty()) continue;  // built in code
    SCOPED_TRACE(shape.name);
    Decoded decoded;
    auto problem = decode(shape.stream(), decoded);
    // The message is evaluated only when the expectation fails, so an empty problem is not
    // dereferenced.
    EXPECT_FALSE(problem) << *problem;
    ASSERT_GE(decoded.codes.size(), 3u) << "a figure follows the mix orders";
    EXPECT_EQ(decoded.codes[0], 0x0C);
    EXPECT_EQ(decoded.codes[1], 0x0D);
  }
}

TEST(ShapeStreams, EachShapeIsFoundByItsIdAndOnlyOnce) {
  std::set<ShapeId> seen;
  for (const LibraryShape& shape : libraryShapes()) {
    SCOPED_TRACE(shape.name);
    EXPECT_TRUE(seen.insert(shape.id).second) << "one segment, one shape";
    // Comparing addresses asks for the same stored bytes, not an equal copy.
    EXPECT_EQ(storedStream(shape.id).data(), shape.stream().data());
  }
  EXPECT_TRUE(storedStream(ShapeId::SparksLarge).empty()) << "built in code";
  EXPECT_TRUE(storedStream(ShapeId::Starfield).empty()) << "not a library shape";
}

TEST(ShapeStreams, BlastIsTheWorkedExample) {
  const std::vector<uint8_t> expected = {0x0C, 0x04, 0x0D, 0x05, 0xA6, 0x04, 0x00, 0x00, 0x00, 0xFF, 0x21,
                                         0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x22, 0x10,
                                         0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x87, 0x04, 0x00, 0x00, 0x28, 0x00};
  auto stream = storedStream(ShapeId::Blast);
  EXPECT_EQ(std::vector<uint8_t>(stream.begin(), stream.end()), expected);
}

// The cat head's ears are two one-point line orders each; the logo moves by whole world units.
TEST(ShapeStreams, EarsAndLogoTranslationsAreStoredAsWritten) {
  auto head = storedStream(ShapeId::CatHead);
  // mix (4), colour (6), circle (34), then the right ear.
  const size_t ear = 44;
  ASSERT_GE(head.size(), ear + 30);
  EXPECT_EQ(head[ear], 0x21);
  EXPECT_EQ(read32(head, ear + 2), 15);
  EXPECT_EQ(read32(head, ear + 6), 27);
  EXPECT_EQ(head[ear + 10], 0x81);
  EXPECT_EQ(head[ear + 11], 8);
  EXPECT_EQ(read32(head, ear + 12), 20);
  EXPECT_EQ(read32(head, ear + 16), 36);
  EXPECT_EQ(head[ear + 20], 0x81);
  EXPECT_EQ(head[ear + 21], 8);
  EXPECT_EQ(read32(head, ear + 22), 24);
  EXPECT_EQ(read32(head, ear + 26), 20);

  auto logo = storedStream(ShapeId::MeowLogo);
  std::vector<std::pair<int32_t, int32_t>> moves;
  // Starts past the two mix orders, which have no length byte; a mix order further on would throw
  // this walk off.
  for (size_t at = 4; at + 1 < logo.size(); at += 2 + logo[at + 1]) {
    if (logo[at] == 0x24) moves.emplace_back(read32(logo, at + 22), read32(logo, at + 26));
  }
  // Each move adds to the one before, so the letters start at 0, 45, 80 and 120.
  const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 0}, {45, 0}, {35, 0}, {40, 0}};
  EXPECT_EQ(moves, expected);
}

}  // namespace
