// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The kept games beside the profile: written whole, read back, pruned with the table, and never
// kept in a directory or folder that the profile's rule refuses.
#include "shell/replay_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <string>
#include <vector>

#include "screens/high_scores.h"

namespace {

HighScoreEntry entry(int32_t score, int32_t wave, const char* name) {
  HighScoreEntry e{score, wave, {}};
  std::strncpy(e.playerName, name, playerNameLength);
  return e;
}

std::string folderOf(const QTemporaryDir& dir) {
  return dir.path().toStdString() + "/" + ReplayStore::folderName;
}

bool exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

TEST(ReplayStore, KeepsTheLastGameAndEachEntrysGameInAPrivateFolder) {
  QTemporaryDir dir;
  const ReplayStore store(dir.path().toStdString());
  EXPECT_FALSE(store.lastGame());
  const std::vector<uint8_t> first{1, 2, 3}, second{4, 5};
  ASSERT_TRUE(store.keepLastGame(first));
  ASSERT_TRUE(store.keepLastGame(second));
  EXPECT_EQ(store.lastGame(), second);

  const HighScoreEntry ace = entry(5000, 12, "ACE/..\\ *"), other = entry(5000, 12, "ACF");
  ASSERT_TRUE(store.keepHighScoreGame(first, ace));
  EXPECT_EQ(store.highScoreGame(ace), first);
  EXPECT_FALSE(store.highScoreGame(other));
  // Named by its numbers and its name in hexadecimal, whatever characters the name holds.
  EXPECT_EQ(ReplayStore::entryFileName(entry(7, 3, "A b")), "score-0000000007-03-412062.tibbonreplay");

  struct stat info {};
  ASSERT_EQ(stat(folderOf(dir).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(stat((folderOf(dir) + "/" + ReplayStore::lastGameName).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Nothing but the folder and the merge lock beside the profile: no file left half made.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"TIBBON-REPLAYS", "TIBBON.INI.merge.lock"}));
  EXPECT_EQ(QDir(QString::fromStdString(folderOf(dir))).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(ReplayStore, PrunesTheGamesOfEntriesThatLeftTheTable) {
  QTemporaryDir dir;
  const ReplayStore store(dir.path().toStdString());
  HighScoreTable table{};
  for (int i = 0; i < highScoreCount; ++i) table.entries[i] = entry(1000 - 10 * i, 5, "P");
  const std::vector<uint8_t> file{9};
  const HighScoreEntry kept = table.entries[highScoreCount - 1], beaten = entry(900, 5, "OLD");
  ASSERT_TRUE(store.keepHighScoreGame(file, kept));
  ASSERT_TRUE(store.keepHighScoreGame(file, beaten));
  ASSERT_TRUE(store.keepLastGame(file));
  store.pruneBeaten(table);
  EXPECT_TRUE(store.highScoreGame(kept));
  EXPECT_FALSE(store.highScoreGame(beaten));
  EXPECT_TRUE(store.lastGame());

  // A table that is not full prunes nothing: its tenth place is open to any score.
  ASSERT_TRUE(store.keepHighScoreGame(file, beaten));
  store.pruneBeaten(HighScoreTable{});
  EXPECT_TRUE(store.highScoreGame(beaten));
}

TEST(ReplayStore, WritesNothingWhereTheProfileMayNotBe) {
  const std::vector<uint8_t> file{1};
  {
    QTemporaryDir dir;
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    EXPECT_FALSE(ReplayStore(dir.path().toStdString()).keepLastGame(file)) << "a directory all may write to";
    EXPECT_FALSE(exists(folderOf(dir)));
  }
  {
    QTemporaryDir dir;
    ASSERT_EQ(mkdir(folderOf(dir).c_str(), 0777), 0);
    ASSERT_EQ(chmod(folderOf(dir).c_str(), 0777), 0);
    EXPECT_FALSE(ReplayStore(dir.path().toStdString()).keepLastGame(file)) << "a folder all may write to";
  }
  {
    QTemporaryDir dir, elsewhere;
    ASSERT_EQ(symlink(elsewhere.path().toLocal8Bit().constData(), folderOf(dir).c_str()), 0);
    const ReplayStore store(dir.path().toStdString());
    EXPECT_FALSE(store.keepLastGame(file)) << "a link in place of the folder";
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
  }
  {
    QTemporaryDir dir;
    ASSERT_EQ(mkdir(folderOf(dir).c_str(), 0700), 0);
    const std::string planted = folderOf(dir) + "/" + ReplayStore::lastGameName;
    ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
    EXPECT_FALSE(ReplayStore(dir.path().toStdString()).lastGame()) << "a FIFO at the last game's name";
  }
  EXPECT_FALSE(ReplayStore("/nonexistent/directory").keepLastGame(file));
}

}  // namespace
