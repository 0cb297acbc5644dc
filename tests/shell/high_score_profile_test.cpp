// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The high-score table in the profile file: read into the game's table at start-up, written at
// once when a new score is entered.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>
#include <optional>

#include "core/game_commands.h"
#include "screens/high_score_table.h"
#include "screens/profile_store.h"
#include "shell/game_window_events.h"
#include "shell/profile.h"
#include "sound/settings.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_window.h"

namespace {

class HighScoreProfileTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    profile.formPath(directory.path().toStdString());
    world().highScores = {};
  }
  void TearDown() override {
    setProfileStore(world(), nullptr);
    world().highScores = {};
  }
  QSettings file() const { return {QString::fromStdString(profile.path()), QSettings::IniFormat}; }

  QTemporaryDir directory;
  WindowRun run;
  Settings& settings = run.settings();
  GameProfile profile{world(), settings, run.fullScreenChosen(), [this] { return run.programEnding(); }};
};

TEST_F(HighScoreProfileTest, TheStoredTableBecomesTheGamesWithEveryNameCutTo15) {
  QByteArray stored(240, 0);
  stored[0] = 0x39;  // 12345 little-endian
  stored[1] = 0x30;
  stored[4] = 12;
  std::memcpy(stored.data() + 8, "ABCDEFGHIJKLMNOP", 16);  // no terminating zero
  file().setValue("Tibbon by Quenmar/High Scores", stored);
  profile.read();
  EXPECT_EQ(world().highScores.entries[0].scoreValue, 12345);
  EXPECT_EQ(world().highScores.entries[0].waveReached, 12);
  EXPECT_STREQ(world().highScores.entries[0].playerName, "ABCDEFGHIJKLMNO");
}

TEST_F(HighScoreProfileTest, ANewEntryIsWrittenUnderHighScoresAtOnce) {
  profile.useForHighScores();
  const std::optional<HighScoreTable> stored = storeInProfile(world(), {4200, 9, "TIBBON"});
  ASSERT_TRUE(stored.has_value());
  HighScoreTable table{};
  table.entries[0] = {4200, 9, "TIBBON"};
  const QByteArray written = file().value("Tibbon by Quenmar/High Scores").toByteArray();
  const HighScoreRecord expected = highScoreRecordOf(table);
  ASSERT_EQ(written.size(), 240);
  EXPECT_EQ(std::memcmp(written.constData(), expected.data(), 240), 0);
  EXPECT_EQ(highScoreRecordOf(*stored), expected);
}

// Two copies of the game started in one directory: each loaded the empty table at start-up,
// and each enters a score. Neither name may be lost, whichever order they come in, and a
// settings save in between keeps them.
TEST_F(HighScoreProfileTest, TwoOwnersInOneDirectoryKeepBothNames) {
  Profile first(profile.path());
  Profile second(profile.path());
  Settings settingsOfEach{};
  HighScoreRecord loaded{};
  first.readRecords(settingsOfEach, loaded);
  second.readRecords(settingsOfEach, loaded);

  ASSERT_TRUE(first.insertHighScore({300, 4, "FIRST"}).has_value());
  settingsOfEach.volume = 30;
  ASSERT_TRUE(second.saveSettings(settingsOfEach));
  const std::optional<HighScoreTable> shown = second.insertHighScore({500, 6, "SECOND"});
  ASSERT_TRUE(shown.has_value());
  EXPECT_STREQ(shown->entries[0].playerName, "SECOND");
  EXPECT_STREQ(shown->entries[1].playerName, "FIRST");

  // What a third copy finds in the file: both names, in order.
  Profile reader(profile.path());
  reader.readRecords(settingsOfEach, loaded);
  const HighScoreTable inFile = highScoreTableOf(loaded);
  EXPECT_EQ(inFile.entries[0].scoreValue, 500);
  EXPECT_STREQ(inFile.entries[0].playerName, "SECOND");
  EXPECT_EQ(inFile.entries[1].scoreValue, 300);
  EXPECT_STREQ(inFile.entries[1].playerName, "FIRST");
  EXPECT_EQ(settingsOfEach.volume, 30);
}

// A profile that goes leaves the game thread no store of its own to reach.
TEST_F(HighScoreProfileTest, AProfileThatGoesIsNoLongerTheGamesStore) {
  {
    Settings goneSettings{};
    bool goneFullScreen = false;
    GameProfile gone(world(), goneSettings, goneFullScreen);
    gone.formPath(directory.path().toStdString());
    gone.useForHighScores();
  }
  EXPECT_FALSE(storeInProfile(world(), {100, 2, "GONE"}).has_value());
  profile.useForHighScores();
  EXPECT_TRUE(storeInProfile(world(), {100, 2, "HERE"}).has_value());
}

// Another program wrote the file since this one read it (QSettings of this process never saw it):
// the insert still ranks into what the file holds now.
TEST_F(HighScoreProfileTest, TheInsertRanksIntoTheFileAsItIsNowNotAsItWasRead) {
  Profile reader(profile.path());
  Settings read{};
  HighScoreRecord loaded{};
  reader.readRecords(read, loaded);
  HighScoreTable elsewhere{};
  elsewhere.entries[0] = {900, 12, "ELSEWHERE"};
  const HighScoreRecord record = highScoreRecordOf(elsewhere);
  QByteArray escaped;
  for (uint8_t byte : record) escaped += QByteArray("\\x") + QByteArray::number(byte, 16) + "\"\"";
  {
    QFile raw(QString::fromStdString(reader.path()));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write("[Tibbon%20by%20Quenmar]\nHigh%20Scores=\"@ByteArray(" + escaped + ")\"\n");
  }
  const std::optional<HighScoreTable> shown = reader.insertHighScore({100, 2, "HERE"});
  ASSERT_TRUE(shown.has_value());
  EXPECT_STREQ(shown->entries[0].playerName, "ELSEWHERE");
  EXPECT_STREQ(shown->entries[1].playerName, "HERE");
}

// A save that fails keeps the score pending and off the table on screen, tells the player once
// where and why, and stores every pending score at the next save of the settings.
TEST_F(HighScoreProfileTest, AFailedSaveIsToldOnceAndStoredAtTheNextSave) {
  RecordingWindow window{surface()};
  profile.read();
  profile.useForHighScores();
  QDir(directory.path()).mkdir("TIBBON.INI.merge.lock");
  testing::internal::CaptureStderr();
  const std::optional<HighScoreTable> first = storeInProfile(world(), {700, 3, "FIRST"});
  const std::optional<HighScoreTable> second = storeInProfile(world(), {900, 5, "SECOND"});
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(first->entries[0].scoreValue, 0);
  EXPECT_EQ(second->entries[0].scoreValue, 0);
  ASSERT_EQ(window.errors().size(), 1u);
  EXPECT_NE(window.errors()[0].find(directory.path().toStdString() + "/TIBBON.INI.merge.lock"),
            std::string::npos)
      << window.errors()[0];
  EXPECT_NE(window.errors()[0].find("not a regular file"), std::string::npos) << window.errors()[0];
  EXPECT_FALSE(file().contains("Tibbon by Quenmar/High Scores"));

  QDir(directory.path()).rmdir("TIBBON.INI.merge.lock");
  profile.save(0, 0);
  HighScoreRecord record{};
  const QByteArray written = file().value("Tibbon by Quenmar/High Scores").toByteArray();
  ASSERT_EQ(written.size(), 240);
  std::memcpy(record.data(), written.constData(), record.size());
  const HighScoreTable stored = highScoreTableOf(record);
  EXPECT_STREQ(stored.entries[0].playerName, "SECOND");
  EXPECT_STREQ(stored.entries[1].playerName, "FIRST");
  EXPECT_STREQ(world().highScores.entries[0].playerName, "SECOND");
  EXPECT_EQ(window.errors().size(), 1u);
}

}  // namespace
