// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The name entry keeps capitals and what the stroke font can draw.
#include "screens/name_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NameCharFilter, UpperCasesLettersAndKeepsWhatTheFontDraws) {
  const std::string drawable = " %'(),-.0123456789:?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (char c : drawable) EXPECT_EQ(nameCharFilter(static_cast<unsigned char>(c)), c) << c;
  for (char c = 'a'; c <= 'z'; ++c)
    EXPECT_EQ(nameCharFilter(static_cast<unsigned char>(c)), c - 'a' + 'A') << c;
}

TEST(NameCharFilter, DropsEverythingElse) {
  for (uint32_t c = 0; c < 128; ++c) {
    // The string made from the literal stops before its terminator, so find gives npos for code 0
    // and NUL must be dropped. Lower-case letters count as drawable because the filter turns them
    // into capitals.
    const bool drawable =
        std::string(" %'(),-.0123456789:?").find(static_cast<char>(c)) != std::string::npos ||
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!drawable) {
      EXPECT_EQ(nameCharFilter(c), droppedCharacter) << c;
    }
  }
  // Codes past ASCII are refused too, including 0x20AC, which does not fit in one byte.
  for (uint32_t c : {0x80u, 0xE9u, 0xFFu, 0x20ACu}) EXPECT_EQ(nameCharFilter(c), droppedCharacter) << c;
}

}  // namespace
