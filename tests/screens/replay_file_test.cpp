// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The replay file read back as written, and every kind of bad file refused with its own error.
#include "screens/replay_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>
#include <vector>

namespace {

// Builds one well-formed game record and checks the replay encoder and decoder against it. The
// round-trip test compares the decoded record with the original, while the refusal tests damage
// either the encoded bytes or the record before encoding, then compare the error. Decoding yields
// a variant, so a test first asserts which alternative is held and only then takes it out.
GameRecord sample() {
  GameRecord r;
  r.seed = 0xDEADBEEF;
  r.startWave = 7;
  r.startShield = 42;
  r.ticks = 1234;
  r.finished = true;
  r.finalScore = 98765;
  r.finalWave = 9;
  // Two inputs share tick 0, so their order has to survive too. The name entry must stay last:
  // cases below alter it through inputs.back().
  r.inputs = {{0, RecordedKind::Blast, -999, 1000, ""},
              {0, RecordedKind::Blast, 5, -5, ""},
              {400, RecordedKind::Click, 0, 1, ""},
              {1200, RecordedKind::Name, 0, 0, "SAM O'NEIL"}};
  // The checks must match the tick count, one per full interval. The products wrap modulo 2^32: i
  // = 2 gives 1013904226.
  for (uint32_t i = 0; i < r.ticks / worldCheckInterval; ++i) r.checks.push_back(i * 2654435761u);
  return r;
}

std::variant<GameRecord, ReplayError> decoded(const std::vector<uint8_t>& bytes) {
  return decodeReplay(bytes);
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
  const GameRecord r = sample();
  const auto read = decoded(encodeReplay(r));
  ASSERT_TRUE(std::holds_alternative<GameRecord>(read));
  EXPECT_EQ(std::get<GameRecord>(read), r);
  EXPECT_EQ(std::get<GameRecord>(read).playerName(), "SAM O'NEIL");

  const auto empty = decoded(encodeReplay(GameRecord{}));
  ASSERT_TRUE(std::holds_alternative<GameRecord>(empty));
  EXPECT_EQ(std::get<GameRecord>(empty), GameRecord{});
}

TEST(ReplayFile, RefusesEachKindOfBadFileWithItsError) {
  const std::vector<uint8_t> good = encodeReplay(sample());
  struct Case {
    const char* what;
    // Built on demand in the loop below; the lambdas that capture `good` by reference rely on it
    // outliving the table.
    std::function<std::vector<uint8_t>()> bytes;
    ReplayError error;
  };
  const Case cases[] = {
      {"empty", [] { return std::vector<uint8_t>{}; }, ReplayError::NotAReplay},
      {"another file", [] { return std::vector<uint8_t>{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0}; },
       ReplayError::NotAReplay},
      {"only the magic", [&] { return std::vector<uint8_t>(good.begin(), good.begin() + 8); },
       ReplayError::Truncated},
      {"cut in the header", [&] { return std::vector<uint8_t>(good.begin(), good.begin() + 15); },
       ReplayError::Truncated},
      {"cut in the inputs", [&] { return std::vector<uint8_t>(good.begin(), good.end() - 40); },
       ReplayError::Truncated},
      {"without its sum", [&] { return std::vector<uint8_t>(good.begin(), good.end() - 1); },
       ReplayError::Truncated},
      {"a byte more",
       [&] {
         auto b = good;
         b.push_back(0);
         return b;
       },
       ReplayError::Corrupt},
      {"a bit flipped in an input",
       [&] {
         auto b = good;
         // Flips one bit and keeps the length, so the expected error is Corrupt and not Truncated.
         b[30] ^= 0x10;
         return b;
       },
       ReplayError::Corrupt},
      {"a newer format, whatever follows",
       [&] {
         // Ten bytes hold the 8-byte magic and the start of the version. NewerFormat is expected
         // although the rest is gone, so the version has to be judged before the length.
         auto b = std::vector<uint8_t>(good.begin(), good.begin() + 10);
         b[8] = replayFormatVersion + 1;
         return b;
       },
       ReplayError::NewerFormat},
      {"format 0",
       [&] {
         auto b = good;
         b[8] = 0;
         return b;
       },
       ReplayError::Corrupt},
      {"other rules", [] { return encodeReplay(sample(), rulesIdentity() ^ 1); }, ReplayError::OtherRules},
      {"an input after the game's end",
       [] {
         // From here the record is altered before encoding, so the sum fits the altered content
         // and the refusal must come from checking the content itself. Tick 1235 is one past the
         // end at 1234.
         GameRecord r = sample();
         r.inputs.back().tick = r.ticks + 1;
         return encodeReplay(r);
       },
       ReplayError::Corrupt},
      {"checks missing",
       [] {
         GameRecord r = sample();
         r.checks.pop_back();
         return encodeReplay(r);
       },
       ReplayError::Corrupt},
      {"a start past the last wave",
       [] {
         GameRecord r = sample();
         r.startWave = 50;
         return encodeReplay(r);
       },
       ReplayError::Corrupt},
      {"a name with a control character",
       [] {
         GameRecord r = sample();
         r.inputs.back().name = "A\nB";
         return encodeReplay(r);
       },
       ReplayError::Corrupt},
  };
  for (const Case& c : cases) {
    const auto read = decoded(c.bytes());
    // Stops the test here on a wrongly accepted file, as std::get would throw on the other
    // alternative.
    ASSERT_TRUE(std::holds_alternative<ReplayError>(read)) << c.what;
    EXPECT_EQ(std::get<ReplayError>(read), c.error) << c.what;
    EXPECT_FALSE(replayErrorText(c.error).empty());
  }
}

// Every prefix of a good file is refused, never read as a shorter game.
TEST(ReplayFile, EveryPrefixIsRefused) {
  const std::vector<uint8_t> good = encodeReplay(sample());
  // Runs from the empty prefix to one byte short of the file; the full length is left out because
  // it decodes.
  for (std::size_t n = 0; n < good.size(); ++n)
    EXPECT_TRUE(std::holds_alternative<ReplayError>(decodeReplay(std::span(good).first(n)))) << n;
}

}  // namespace
