// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The stored help pages and how their bytes become the text the window shows.
#include "help/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_pages.h"
#include "platform/resources.h"
#include "tests/support/recording_window.h"

namespace {

// Checks how stored help bytes become shown text, how a page is loaded by its resource id, and the
// byte layout that each stored page keeps. Registration runs as this constant is initialised, so
// the resources are in place before a test calls loadHelpText or findResource.
const bool resourcesRegistered = (registerHelpResources(), true);

// The length is passed along with the pointer, so the bytes need no terminator; the view borrows
// the string only for this call.
QString fromBytes(const std::string& bytes) {
  return helpTextFromBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

TEST(HelpText, StoredLineEndsMeanNothingAnd0x19BreaksTheLine) {
  // CR and LF vanish without leaving a space, 0x19 becomes a newline, and 0x0C ends the text, so
  // even the 0x19 after it is lost. High bytes are read as in IBM PC code page 437 or 850: 0x82
  // gives é. A hex escape takes in every hex digit that follows, so the character after one must
  // not be such a digit.
  const std::pair<std::string, QString> cases[] = {
      {"one\r\nparagraph\nflowing", "oneparagraphflowing"},
      {"TITLE\x19\x19     First.\x19     Second.", "TITLE\n\n     First.\n     Second."},
      {"  item one\x19\r\n  item two", "  item one\n  item two"},
      {"shown\x0Cnot shown\x19", "shown"},
      {std::string("caf\x82 \x81\x9C\xE1"), QString::fromUtf8("café ü£ß")},
      {"", ""},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(fromBytes(bytes), text) << bytes;
}

TEST(HelpText, AMissingPageIsReportedAndGivesNothing) {
  RecordingWindow window;
  EXPECT_FALSE(loadHelpText(501, window).has_value());
  EXPECT_EQ(window.errors(), std::vector<std::string>{"Error loading resource."});
  EXPECT_TRUE(loadHelpText(510, window).has_value());
  // The count is still 1 from page 501: a successful load adds no error.
  EXPECT_EQ(window.errors().size(), 1u);
}

// The pages keep the stored layout: plain ASCII under 4096 bytes a page, a
// topic's first page opening with its title in capitals and an empty line.
TEST(HelpText, EveryPageIsStoredInThePagesLayout) {
  // Only these ids have their opening checked; the other pages pass the loop at the end without a
  // comparison.
  const std::pair<int, std::string> titles[] = {
      {510, "HOW TO PLAY"}, {520, "MAIN MENU"}, {530, "GAME MENU"}, {540, "OPTIONS MENU"}};
  for (const HelpPage& page : helpPages()) {
    SCOPED_TRACE(page.resourceId);
    const std::span<const uint8_t> bytes = findResource(resourceTypeHelp, page.resourceId);
    ASSERT_FALSE(bytes.empty());
    EXPECT_LT(bytes.size(), 4096u);
    for (uint8_t byte : bytes) {
      // CR, LF and 0x0C are refused here although the conversion accepts them. The byte is printed
      // as an int so that a failure shows its number, not a raw character.
      EXPECT_TRUE(byte == 0x19 || (byte >= 0x20 && byte < 0x7F)) << int{byte};
    }
    const std::string text(bytes.begin(), bytes.end());
    // Two breaks in a row make one empty line; a third would make two.
    EXPECT_EQ(text.find("\x19\x19\x19"), std::string::npos);
    for (const auto& [id, title] : titles)
      if (id == page.resourceId) {
        EXPECT_EQ(text.substr(0, title.size() + 2), title + "\x19\x19");
      }
  }
  RecordingWindow pages;
  const QString introduction = *loadHelpText(500, pages);
  EXPECT_TRUE(introduction.contains("Version 1.00"));
  EXPECT_TRUE(introduction.contains("(an arcade-style action game)"));
}
