// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The profile file: defaults for missing, short and unreadable values, the save at exit, and the
// other record surviving.
#include "shell/profile.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "sound/settings.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/game_fixture.h"

namespace {

// Gives a test its own directory, settings and profile. The tests reach the file from two sides:
// through the profile, as the game does, and past it with QSettings or plain bytes, so they can
// plant values the profile would not write and check what it saved without trusting its own
// reading.
class ProfileTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    // Comes before anything that uses path(), which asks the profile for the place formed here.
    profile.formPath(directory.path().toStdString());
    settings = Settings{};
  }

  QString path() const { return QString::fromStdString(profile.path()); }

  // The text before the slash is the section of the INI file. The QSettings object is local: its
  // destructor writes the value out, so a profile that reads afterwards finds it in the file.
  void store(const char* key, const QVariant& value) {
    QSettings file(path(), QSettings::IniFormat);
    file.setValue(QString("Tibbon by Quenmar/") + key, value);
  }
  QVariant stored(const char* key) {
    QSettings file(path(), QSettings::IniFormat);
    return file.value(QString("Tibbon by Quenmar/") + key);
  }

  // Counts up from `first`, so a shifted or shortened copy does not compare equal: bytes(20, 1)
  // holds 1 to 20, and bytes(240, 7) runs from 7 to 246 without repeating a value.
  QByteArray bytes(size_t size, char first) {
    QByteArray value(static_cast<qsizetype>(size), 0);
    for (qsizetype i = 0; i < value.size(); ++i) value[i] = static_cast<char>(first + i);
    return value;
  }
  void writeFile(const QString& name, const QByteArray& contents) {
    QFile file(name);
    // ASSERT_TRUE returns from this helper alone; the test that called it goes on, marked as
    // failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }
  // The bytes of a regular file; nothing for anything else (reading a FIFO would block).
  QByteArray contentsOf(const QString& name) {
    QFile file(name);
    // isFile() follows a symlink, so a link to a text file gives the text's bytes. It is asked
    // before the open, since the open is what would block.
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }
  // The settings as they lie in memory, which is also the form of the stored record: the tests
  // compare them with the 20 bytes put into the file.
  QByteArray settingsBytes() { return QByteArray(reinterpret_cast<const char*>(&settings), sizeof settings); }
  bool highScoresAre(const HighScoreRecord& record, const QByteArray& expected) {
    // The size is compared first, so that memcmp does not read past the end of a shorter array.
    return expected.size() == highScoreRecordSize &&
           std::memcmp(record.data(), expected.constData(), highScoreRecordSize) == 0;
  }
  // Compares the whole record, so a value left over in a field other than the volume fails as
  // well.
  void expectDefaultSettings() {
    Settings defaults{};
    defaults.volume = 70;
    EXPECT_EQ(std::memcmp(&settings, &defaults, sizeof settings), 0);
  }

  // Declared before the profile and so destroyed after it: the directory is still there while the
  // profile goes.
  QTemporaryDir directory;
  // Each test's own: no path, lock or pending score of one test is there for the next.
  Settings settings{};
  bool fullScreenChosen = false;
  // Works on the `settings` above, not on a copy: read() fills them and save() takes its values
  // from them. They are declared first because members are initialised in that order.
  GameProfile profile{world(), settings, fullScreenChosen};
};

TEST_F(ProfileTest, TheFileLiesInTheStartUpDirectory) {
  // Just the path is formed and compared; nothing is written, so the directory need not exist.
  profile.formPath("/home/player/games");
  EXPECT_EQ(profile.path(), "/home/player/games/TIBBON.INI");
}

TEST_F(ProfileTest, ThePackagedPlaceIsTibbonInTheUserDataDirectoryMadeWhenMissing) {
  // qgetenv gives a null array for a variable that is not set, which differs from an empty one;
  // the restoring below relies on that to unset XDG_DATA_HOME again.
  const QByteArray savedHome = qgetenv("HOME"), savedData = qgetenv("XDG_DATA_HOME");
  const std::string root = directory.path().toStdString();
  struct Case {
    const char* name;
    const char* dataHome;  // null: not set
    std::string expected;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME set", "/data", root + "/data/tibbon"},
      {"XDG_DATA_HOME not set", nullptr, root + "/home/.local/share/tibbon"},
  };
  // Puts the fallback, .local/share below the home directory, inside the temporary directory too,
  // so the test leaves the user's own data alone.
  qputenv("HOME", QByteArray::fromStdString(root + "/home"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dataHome)
      qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root + c.dataHome));
    else
      qunsetenv("XDG_DATA_HOME");
    // The call makes the directories as well as naming them: nothing has created them before, yet
    // the next two lines expect a directory with mode 0700.
    EXPECT_EQ(profileDirectory(ProfilePlace::UserData), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    EXPECT_EQ(std::filesystem::status(c.expected).permissions(), std::filesystem::perms::owner_all);
    // Used as the game uses it, the file lands there and nowhere else.
    profile.formPath(profileDirectory(ProfilePlace::UserData));
    profile.save(0, 0);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(c.expected + "/TIBBON.INI")));
  }
  qputenv("HOME", savedHome);
  if (savedData.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", savedData);
  EXPECT_EQ(profileDirectory(ProfilePlace::StartUpDirectory), QDir::currentPath().toStdString());
}

TEST_F(ProfileTest, AProfileThatCannotBeWrittenIsNamedOnceOnTheStandardError) {
  // Where no directory can be: below a plain file (root may write anywhere else).
  QFile plain(directory.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  profile.formPath(directory.filePath("plain").toStdString());
  testing::internal::CaptureStderr();
  profile.read();
  profile.save(1, 2);
  profile.save(3, 4);
  // The whole capture is compared, so the read and the two saves together may print this one line
  // and no more.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tibbon: cannot write " + profile.path() + ": Not a directory\n");

  // With a directory that can be written to, the same profile object saves without a word.
  profile.formPath(directory.path().toStdString());
  testing::internal::CaptureStderr();
  profile.save(1, 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ProfileTest, WithoutAFileTheSettingsTakeTheirDefaults) {
  settings.windowSize = 7;  // whatever was in memory goes
  // The two records come back by different ways: the high scores as the result, the settings by
  // being overwritten in place.
  const HighScoreRecord scoresRead = profile.read();
  expectDefaultSettings();
  EXPECT_TRUE(highScoresAre(scoresRead, QByteArray(highScoreRecordSize, 0)));
}

TEST_F(ProfileTest, MissingShortAndUnreadableValuesGiveTheDefaultsAndSpareTheOtherRecord) {
  struct Case {
    const char* name;
    QVariant settingsValue;
    QVariant highScoresValue;
    bool settingsRead;
    bool highScoresRead;
  };
  const QByteArray goodSettings = bytes(20, 1);
  const QByteArray goodScores = bytes(240, 7);
  // A record counts whole or not at all: 19 bytes of 20, or 239 of 240, give the defaults rather
  // than a partly filled record. The text is longer than 20 letters, so it is not refused for
  // being too short. Each bad record is paired with a good one, which must still be read.
  const Case cases[] = {
      {"12-byte settings", bytes(12, 1), goodScores, false, true},
      {"19-byte settings", bytes(19, 1), goodScores, false, true},
      {"settings stored as text", QString("a text of more than twenty letters"), goodScores, false, true},
      {"short high scores", goodSettings, bytes(239, 7), true, false},
      {"both good", goodSettings, goodScores, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from no file, so that a record of the case before cannot stand in for one of this
    // case.
    QFile::remove(path());
    store(settingsKey, c.settingsValue);
    store(highScoresKey, c.highScoresValue);
    const HighScoreRecord scoresRead = profile.read();
    if (c.settingsRead)
      EXPECT_EQ(settingsBytes(), goodSettings);
    else
      expectDefaultSettings();
    EXPECT_TRUE(
        highScoresAre(scoresRead, c.highScoresRead ? goodScores : QByteArray(highScoreRecordSize, 0)));
  }
}

TEST_F(ProfileTest, TheSaveWritesTheMarkAndThePositionAndKeepsTheHighScores) {
  const QByteArray scores = bytes(240, 3);
  store(highScoresKey, scores);
  store(settingsKey, bytes(12, 1));
  // The stored 12 bytes are too short, so this read puts the defaults in memory; the volume of 70
  // expected in the saved record comes from here.
  profile.read();
  settings.windowSize = 6;
  profile.save(-4, 1234);

  QByteArray saved = stored(settingsKey).toByteArray();
  ASSERT_EQ(saved.size(), 20);
  // The mark 1, 0, 32, the default volume 70, a zero, the window size 6 set above, then the
  // position given to save(). The -4 shows that a negative coordinate is stored as it is.
  Settings expected{{1, 0, 32}, 70, 0, 6, -4, 1234};
  EXPECT_EQ(std::memcmp(saved.constData(), &expected, 20), 0);
  EXPECT_EQ(stored(highScoresKey).toByteArray(), scores);
}

TEST_F(ProfileTest, ADamagedFileNeitherCrashesNorLosesTheRecordItStillHolds) {
  const QByteArray scores = bytes(240, 9);
  store(highScoresKey, scores);
  {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The length is given because the text holds a zero byte, at which a write without a length
    // would stop.
    file.write("Settings=@ByteArray(\\x1\\0 \n\xff\xfe\x00 broken \"quote\n[unclosed\n", 52);
  }
  HighScoreRecord scoresRead = profile.read();
  expectDefaultSettings();
  EXPECT_TRUE(highScoresAre(scoresRead, scores));
  // Saving over the damage and reading again shows that the high scores also survive the rewriting
  // of the file, not just the first read.
  profile.save(0, 0);
  scoresRead = profile.read();
  EXPECT_TRUE(highScoresAre(scoresRead, scores));
  // 32 is the third value of the mark that a save writes, so these settings come from the record
  // just saved.
  EXPECT_EQ(settings.saveMark[2], 32);
}

// A file at the profile's path that is no profile: the game starts with the defaults, and the
// file is neither waited on (a FIFO would block an open for good) nor replaced by the save at exit
// or a new high score. One line on standard error says why, once.
TEST_F(ProfileTest, AFileThatIsNoProfileGivesTheDefaultsAndIsLeftAsItWas) {
  QByteArray junk(4096, 0);
  // Looks random but is the same in each run, so a failure can be repeated: for i = 1, 7919 >> 3
  // is 989, which is stored as the byte 221.
  for (int i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919) >> 3);
  const QByteArray text = "Notes on the game\nnot a profile at all\n";
  const QString linkedText = directory.filePath("notes.txt");
  struct Case {
    const char* name;
    // Called when the case's turn comes, not when the table is built, since the cases all put
    // their file at the same path.
    std::function<void()> make;
    const char* why;
  };
  const Case cases[] = {
      {"random bytes", [&] { writeFile(path(), junk); }, "holds no record"},
      {"a symlink to a text file",
       [&] {
         writeFile(linkedText, text);
         ASSERT_TRUE(QFile::link(linkedText, path()));
       },
       "holds no record"},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(profile.path().c_str(), 0600), 0); }, "not a regular file"},
      {"a directory", [&] { ASSERT_TRUE(QDir().mkdir(path())); }, "not a regular file"},
      {"a file too large", [&] { writeFile(path(), QByteArray(profileSizeLimit + 1, '\n')); }, "larger"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile.file().setPath({});  // a new run
    profile.formPath(directory.path().toStdString());
    c.make();
    const QByteArray before = contentsOf(path());
    const QFileInfo info(path());
    settings.volume = 3;  // whatever was in memory goes

    testing::internal::CaptureStderr();
    const HighScoreRecord scoresRead = profile.read();
    expectDefaultSettings();
    EXPECT_TRUE(highScoresAre(scoresRead, QByteArray(highScoreRecordSize, 0)));
    // No value comes back: the score is refused, not kept in a fresh table that would replace the
    // file.
    EXPECT_FALSE(profile.file().insertHighScore({500, 3, "CAT"}).has_value());
    profile.save(10, 20);
    const std::string said = testing::internal::GetCapturedStderr();

    // The read, the new score and the save each meet the bad file, yet one line is all that may be
    // said.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("TIBBON.INI is not a Tibbon profile"), std::string::npos) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
    const QFileInfo after(path());
    EXPECT_EQ(after.isSymLink(), info.isSymLink());
    EXPECT_EQ(after.isDir(), info.isDir());
    EXPECT_EQ(contentsOf(path()), before);
    // Writing through the link would leave the link in place and spoil the file behind it, so the
    // target is compared too.
    if (info.isSymLink()) {
      EXPECT_EQ(contentsOf(linkedText), text);
    }
    // rmdir takes away the directory of its case and fails on the others, which the next line
    // removes. For the symlink that is the link itself, not the text it points to.
    QDir().rmdir(path());
    QFile::remove(path());
  }
}

// Two opens need two closes: after the first close one user is left and the file stays open, after
// the second it is closed, and the third must not take the count below zero.
TEST_F(ProfileTest, OpeningIsCounted) {
  ASSERT_TRUE(profile.file().open());
  ASSERT_TRUE(profile.file().open());
  profile.file().close();
  EXPECT_TRUE(profile.file().isOpen());
  profile.file().close();
  EXPECT_FALSE(profile.file().isOpen());
  profile.file().close();  // one close too many is harmless
  EXPECT_FALSE(profile.file().isOpen());
}

}  // namespace
