// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The status display: labels, the score and wave numbers, their formats, places and replacement.
#include "world/status_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "tests/support/world_fixture.h"
#include "world/kept_objects.h"
#include "world/text_objects.h"

namespace {

class StatusDisplayTest : public WorldTest {
 protected:
  // True when the surface shows exactly `text` as a white half-size text with its left end at
  // (x, y): a reference drawn there cancels it.
  bool showsOnly(const char* text, int32_t x, int32_t y) {
    PlacedText reference(world(), 150, text, 0xFFFFFF, x, y, 0x8000);
    listObject(reference);
    return surfaceIsBlack();
  }
};

TEST_F(StatusDisplayTest, LabelsStandAtTheirPlaces) {
  createStatusLabels(world());
  PlacedText wave(world(), 150, "WAVE", 0xFFFFFF, -950, -950, 0x8000);
  listObject(wave);
  PlacedText scoreLabel(world(), 151, "SCORE", 0xFFFFFF, 500, -950, 0x8000);
  listObject(scoreLabel);
  PlacedText shield(world(), 152, "SHIELD", 0xFFFFFF, 550, 900, 0x8000);
  listObject(shield);
  EXPECT_TRUE(surfaceIsBlack());
  // Made in the order WAVE, SCORE, SHIELD: the list holds them newest first.
  const int32_t expected[] = {152, 151, 150, 105, 102, 101};
  GameObject* obj = world().objectList;
  for (int32_t id : expected) {
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->segmentId, id);
    obj = obj->nextObject;
  }
}

struct ScoreCase {
  uint32_t score;
  const char* shown;
  friend std::ostream& operator<<(std::ostream& out, const ScoreCase& c) { return out << c.score; }
};

class ScoreFormatTest : public StatusDisplayTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreFormatTest, ScoreIsRightAlignedInSixCharacters) {
  world().score = GetParam().score;
  world().scoreChanged = true;
  updateScoreDisplay(world());
  ASSERT_NE(world().kept.scoreNumberText, nullptr);
  EXPECT_EQ(world().kept.scoreNumberText->segmentId, 104);
  EXPECT_FALSE(world().scoreChanged);
  EXPECT_TRUE(showsOnly(GetParam().shown, 750, -950));
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreFormatTest,
                         ::testing::Values(ScoreCase{0, "     0"}, ScoreCase{1234, "  1234"},
                                           ScoreCase{999999, "999999"}, ScoreCase{1000000, "1000000"},
                                           ScoreCase{4294967295u, "4294967295"}));

TEST_F(StatusDisplayTest, ScoreTextIsMadeOnlyWhenTheScoreChanged) {
  updateScoreDisplay(world());
  EXPECT_EQ(world().kept.scoreNumberText, nullptr);
  EXPECT_TRUE(surfaceIsBlack());

  // Several changes before one update give one text, and the old digits leave no trace.
  world().score = 10;
  world().scoreChanged = true;
  updateScoreDisplay(world());
  world().score += 25;
  world().scoreChanged = true;
  world().score += 100;
  world().scoreChanged = true;
  updateScoreDisplay(world());
  EXPECT_EQ(countObjects(), 1);
  EXPECT_TRUE(showsOnly("   135", 750, -950));
  updateScoreDisplay(world());
  EXPECT_EQ(countObjects(), 1);
}

TEST_F(StatusDisplayTest, WaveNumberHasNoLeadingBlanksAndIsReplacedEachWave) {
  world().waveNumber = 6;
  advanceWaveNumber(world());
  EXPECT_EQ(world().waveNumber, 7);
  ASSERT_NE(world().kept.waveNumberText, nullptr);
  EXPECT_EQ(world().kept.waveNumberText->segmentId, 103);
  EXPECT_TRUE(showsOnly("7", -650, -950));
  world().waveNumber = 49;
  advanceWaveNumber(world());
  EXPECT_EQ(countObjects(), 1);
  EXPECT_TRUE(showsOnly("50", -650, -950));
}

TEST_F(StatusDisplayTest, ClearingTheWorldForgetsTheNumbers) {
  createStatusLabels(world());
  world().scoreChanged = true;
  updateScoreDisplay(world());
  advanceWaveNumber(world());
  clearWorld(world());
  EXPECT_EQ(world().kept.scoreNumberText, nullptr);
  EXPECT_EQ(world().kept.waveNumberText, nullptr);
  EXPECT_EQ(world().objectList, nullptr);
  EXPECT_TRUE(surfaceIsBlack());
}

}  // namespace
