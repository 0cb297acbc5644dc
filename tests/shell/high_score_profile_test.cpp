// The high-score table in the profile file: read into the game's table at start-up, written at
// once when a new score is entered.
#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>

#include "screens/high_score_table.h"
#include "screens/profile_store.h"
#include "shell/profile.h"
#include "tests/shell/shell_fixture.h"

namespace {

class HighScoreProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    formProfilePath(directory.path().toStdString());
    highScoreTable = {};
  }
  void TearDown() override {
    setProfileStore(nullptr);
    highScoreTable = {};
  }
  QSettings file() const { return {QString::fromStdString(profilePath), QSettings::IniFormat}; }

  QTemporaryDir directory;
};

TEST_F(HighScoreProfileTest, TheStoredTableBecomesTheGamesWithEveryNameCutTo15) {
  QByteArray stored(240, 0);
  stored[0] = 0x39;  // 12345 little-endian
  stored[1] = 0x30;
  stored[4] = 12;
  std::memcpy(stored.data() + 8, "ABCDEFGHIJKLMNOP", 16);  // no terminating zero
  file().setValue("Tibbon by Quenmar/High Scores", stored);
  readProfile();
  EXPECT_EQ(highScoreTable.entries[0].scoreValue, 12345);
  EXPECT_EQ(highScoreTable.entries[0].waveReached, 12);
  EXPECT_STREQ(highScoreTable.entries[0].playerName, "ABCDEFGHIJKLMNO");
}

TEST_F(HighScoreProfileTest, ANewTableIsWrittenUnderHighScoresAtOnce) {
  useProfileForHighScores();
  HighScoreTable table{};
  table.entries[0] = {4200, 9, "TIBBON"};
  EXPECT_TRUE(profileStore().writeHighScores(table));
  const QByteArray written = file().value("Tibbon by Quenmar/High Scores").toByteArray();
  const HighScoreRecord expected = highScoreRecordOf(table);
  ASSERT_EQ(written.size(), 240);
  EXPECT_EQ(std::memcmp(written.constData(), expected.data(), 240), 0);
}

}  // namespace
