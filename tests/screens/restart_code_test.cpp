// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Restart codes: round trips, refusals, the self-check and the bounds of a restart.
#include "screens/restart_code.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/restart_game.h"
#include "tests/support/recording_window.h"

namespace {

// Turns wave and shield pairs into six-symbol restart codes and back, and checks what is refused,
// what is bounded and whether the tables behind the codes agree. Decoding gives a value with the
// check value above bit 16, the wave in the next byte and the shield in the lowest, or 0 for a
// refused text. restartPointOf then limits that value to a start the game allows, so the tests
// treat decoding and limiting as separate steps.
std::string codeOf(uint32_t wave, uint32_t shield) {
  char code[7];
  encodeRestartCode(wave, shield, code);
  return code;
}

// Takes the text by value because decoding upper-cases its buffer in place; the caller's string
// stays as it was.
uint32_t decode(std::string text) { return decodeRestartCode(text.data()); }

// Wave 12 with shield 63 gives 0x0C3F in the low 16 bits. Both arguments must be below 256, or
// they would spill into the field above.
uint32_t valueOf(uint32_t wave, uint32_t shield) { return (restartCheckValue << 16) | (wave << 8) | shield; }

TEST(RestartCode, EveryWaveAndShieldComesBack) {
  for (uint32_t wave = 0; wave < 256; ++wave) {
    for (uint32_t shield = 0; shield < 256; ++shield) {
      char code[8];
      // Filling the buffer first proves that the encoder writes the terminator itself.
      std::memset(code, 'x', sizeof code);
      encodeRestartCode(wave, shield, code);
      ASSERT_EQ(code[6], '\0');
      ASSERT_EQ(decodeRestartCode(code), valueOf(wave, shield)) << wave << " " << shield << " " << code;
    }
  }
}

TEST(RestartCode, ValuesAbove255AreWrittenAs255) {
  // Limited, not masked: keeping only the low byte of 300 would give wave 44.
  EXPECT_EQ(codeOf(300, 40), codeOf(255, 40));
  EXPECT_EQ(codeOf(7, 1000), codeOf(7, 255));
  EXPECT_EQ(decode(codeOf(300, 300)), valueOf(255, 255));
}

TEST(RestartCode, SymbolsComeFromTheAlphabetOnly) {
  for (uint32_t wave = 1; wave < 50; ++wave) {
    const std::string code = codeOf(wave, 100);
    ASSERT_EQ(code.size(), 6u);
    for (char c : code) {
      EXPECT_EQ(code.find_first_of("01IO"), std::string::npos) << code;
      EXPECT_NE(std::string(restartAlphabet.begin(), restartAlphabet.end()).find(c), std::string::npos)
          << code;
    }
  }
}

TEST(RestartCode, LowerCaseIsAcceptedAndUpperCasedInPlace) {
  std::string code = codeOf(12, 63);
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Makes sure the code holds at least one letter; with digits alone the test would pass without
  // showing anything.
  ASSERT_NE(lower, code);
  EXPECT_EQ(decodeRestartCode(lower.data()), valueOf(12, 63));
  EXPECT_EQ(lower, code);
}

TEST(RestartCode, WrongLengthsAndForeignCharactersAreRefused) {
  const std::string code = codeOf(20, 80);
  // One symbol short, one too many, none, and a single one.
  for (const std::string& text : {code.substr(0, 5), code + code[0], std::string(), code.substr(0, 1)})
    EXPECT_EQ(decode(text), 0u) << text;
  // The first four are the digits and letters the alphabet leaves out; '\x80' is negative where
  // char is signed.
  for (char foreign : {'0', '1', 'I', 'O', ' ', '-', '!', '\x80'}) {
    std::string changed = code;
    changed[3] = foreign;
    EXPECT_EQ(decode(changed), 0u) << changed;
  }
}

// Every other symbol in every place: refused unless the changed value still carries the check value.
// Every code the game can show, every other symbol in every place.
TEST(RestartCode, EverySingleSymbolChangeIsRefusedUnlessItKeepsTheCheckValue) {
  // 49 waves, 101 shields, 6 places and 31 other symbols make 920514 changes. One in 2^14 would be
  // about 56 accepted, and the limit at the end is 230, which leaves room for chance.
  int changes = 0;
  int accepted = 0;
  for (uint32_t wave = 1; wave <= 49; ++wave) {
    for (uint32_t shield = 0; shield <= 100; ++shield) {
      const std::string code = codeOf(wave, shield);
      for (int place = 0; place < 6; ++place) {
        for (char symbol : restartAlphabet) {
          if (symbol == code[place]) continue;
          std::string changed = code;
          changed[place] = symbol;
          const uint32_t value = decode(changed);
          ++changes;
          if (value == 0) continue;
          ++accepted;
          ASSERT_EQ(value >> 16, restartCheckValue) << changed;
          // Two different codes must not share a value, so an accepted typo always names another
          // wave or shield.
          ASSERT_NE(value, valueOf(wave, shield)) << changed;
        }
      }
    }
  }
  // A change scrambles all 30 bits: about one in 2^14 keeps the check value by chance.
  EXPECT_LT(accepted, changes / 4000);
}

// One of the rare changes that keep the check value: a typo in a real code can name wave 197.
TEST(RestartCode, AChangeThatKeepsTheCheckValueIsAcceptedAndHeldToTheBounds) {
  ASSERT_EQ(codeOf(5, 7), "ELZ5GZ");
  // Only the third symbol differs, 8 in place of Z. The decoder accepts it, and restartPointOf
  // brings 197 and 227 down to 49 and 100.
  const uint32_t value = decode("EL85GZ");
  EXPECT_EQ(value, valueOf(197, 227));
  EXPECT_EQ(restartPointOf(value), (RestartPoint{49, 100}));
}

TEST(RestartCode, TheCodeOfWave49RestartsAtWave50) {
  const uint32_t value = decode(codeOf(49, 73));
  const RestartPoint start = restartPointOf(value);
  EXPECT_EQ(start, (RestartPoint{49, 73}));
  // The incoming-wave screen adds one before the wave is played.
  EXPECT_EQ(start.wave + 1, 50);
}

TEST(RestartCode, EveryCodeTheGameMakesKeepsItsMeaning) {
  // Goes through the 4949 pairs from wave 1 to 49 and shield 0 to 100 to show that the bounds
  // leave them unchanged.
  for (int wave = 1; wave <= 49; ++wave)
    for (int shield = 0; shield <= 100; ++shield)
      ASSERT_EQ(restartPointOf(decode(codeOf(wave, shield))), (RestartPoint{wave, shield}));
}

TEST(RestartCode, AHandMadeCodeIsHeldToTheLastWaveAndAFullShield) {
  EXPECT_EQ(restartPointOf(decode(codeOf(255, 255))), (RestartPoint{49, 100}));
  // One past each bound, so a limit that is off by one shows here.
  EXPECT_EQ(restartPointOf(decode(codeOf(50, 101))), (RestartPoint{49, 100}));
  EXPECT_EQ(restartPointOf(decode(codeOf(0, 0))), (RestartPoint{0, 0}));
}

TEST(RestartTables, TheBuiltInTablesAgree) {
  RecordingWindow window;
  EXPECT_TRUE(checkRestartTables(window));
  EXPECT_TRUE(window.errors().empty());
}

// Starts as a copy of the built-in tables, so a test can damage one entry without touching the
// constants that other tests use.
struct TableCopy {
  std::array<uint8_t, 32> substitution = restartSubstitution;
  std::array<uint8_t, 32> inverse = restartSubstitutionInverse;
  std::array<char, 32> alphabet = restartAlphabet;
  std::array<uint8_t, 36> values = restartSymbolValues;
  RestartTables view() const { return {substitution, inverse, alphabet, values}; }
};

TEST(RestartTables, TheSelfCheckFailsWhenTheTablesDisagree) {
  const char* message =
      "Internal data error; executable file may be corrupt.  Try re-installing from original disk.";
  auto swapSubstitution = [](TableCopy& t) { std::swap(t.substitution[3], t.substitution[4]); };
  auto swapInverse = [](TableCopy& t) { std::swap(t.inverse[0], t.inverse[31]); };
  auto swapAlphabet = [](TableCopy& t) { std::swap(t.alphabet[0], t.alphabet[1]); };
  // The modulo keeps the wrong value between 0 and 31, so a range check alone cannot find it.
  auto wrongValue = [](TableCopy& t) { t.values[10] = static_cast<uint8_t>((t.values[10] + 1) % 32); };
  // 40 lies outside the 32 entries, so the self-check has to catch it before using it as an index
  // into the inverse.
  auto outOfRange = [](TableCopy& t) { t.substitution[9] = 40; };
  // The plus turns each lambda into a plain function pointer; without it the five closure types
  // would not fit one initializer list.
  for (auto corrupt : {+swapSubstitution, +swapInverse, +swapAlphabet, +wrongValue, +outOfRange}) {
    RecordingWindow window;
    TableCopy copy;
    // The undamaged copy has to pass without an error, so the single message expected below comes
    // from the damage. view() is called again afterwards to pass on the changed arrays.
    EXPECT_TRUE(checkRestartTables(window, copy.view()));
    corrupt(copy);
    EXPECT_FALSE(checkRestartTables(window, copy.view()));
    EXPECT_EQ(window.errors(), std::vector<std::string>{message});
  }
}

}  // namespace
