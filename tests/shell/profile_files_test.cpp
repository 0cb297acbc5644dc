// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Whose directory may hold the profile, the files at the profile's names that are refused, and
// the merge lock that never waits for long.
#include "shell/profile_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "shell/profile.h"
#include "sound/settings.h"
#include "tests/shell/shell_fixture.h"

namespace {

TEST(ProfileDirectoryRule, OnlyThePlayersDirectoryServes) {
  // The rule judges plain values, so the cases can name root and another user without needing
  // their files or rights.
  constexpr uid_t player = 1000, other = 1001, root = 0;
  constexpr gid_t own = 1000, shared = 100;
  struct Case {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    // Empty means that the player has no private group; group write permission is then a fault
    // even when the group is the player's own.
    std::optional<gid_t> privateGroup;
    const char* fault;  // a part of the reason; null: the directory serves
    bool shared;
  };
  // Ownership counts even without foreign write bits: another user's 0755 is refused, root's is
  // accepted. Mode 0775 passes only if the directory's group equals privateGroup. The sticky bit
  // excuses writing by others, but the verdict is then shared; 01755 stays unshared because nobody
  // but the owner can write.
  const Case cases[] = {
      {"the player's, 0700", player, own, 0700, own, nullptr, false},
      {"the player's, 0755", player, shared, 0755, own, nullptr, false},
      {"group-writable by the player's private group (umask 002)", player, own, 0775, own, nullptr, false},
      {"group-writable by a shared group", player, shared, 0775, own, "its group", false},
      {"group-writable, the player's group not private", player, own, 0775, std::nullopt, "its group", false},
      {"writable by everyone", player, own, 0777, own, "other users", false},
      {"writable by others only", player, own, 0702, own, "other users", false},
      {"another user's, 0755", other, shared, 0755, own, "another user", false},
      {"another user's, 0777", other, shared, 0777, own, "another user", false},
      {"another user's sticky 1777", other, shared, 01777, own, "another user", false},
      {"root's, 0755", root, root, 0755, own, nullptr, false},
      {"root's sticky 1777, as /tmp", root, root, 01777, own, nullptr, true},
      {"the player's sticky 1777", player, own, 01777, own, nullptr, true},
      {"the player's sticky 1770 with a shared group", player, shared, 01770, own, nullptr, true},
      {"the player's sticky 1755 (no one else writes)", player, own, 01755, own, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases give permission bits only, so the directory type is added here. The cast avoids a
    // narrowing error in the braces where mode_t is shorter than int.
    const DirectoryVerdict verdict = judgeProfileDirectory(
        {c.owner, c.group, static_cast<mode_t>(S_IFDIR | c.mode)}, player, c.privateGroup);
    if (c.fault) {
      ASSERT_NE(verdict.fault, nullptr);
      EXPECT_NE(std::strstr(verdict.fault, c.fault), nullptr) << verdict.fault;
    } else {
      EXPECT_EQ(verdict.fault, nullptr) << verdict.fault;
    }
    EXPECT_EQ(verdict.shared, c.shared);
  }
}

class ProfileFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    // The functions under test take this descriptor and a bare file name, so the directory stays
    // open for the whole test.
    fd = ::open(QFile::encodeName(directory.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
  }
  void TearDown() override { ::close(fd); }
  std::string at(const char* name) const { return QFile::encodeName(directory.filePath(name)).toStdString(); }
  void write(const char* name, const QByteArray& bytes) const {
    QFile file(directory.filePath(name));
    // A failed ASSERT returns from this helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir directory;
  // GoogleTest calls TearDown even after SetUp has failed; close(-1) then merely fails with EBADF.
  int fd = -1;
};

// Another user is played by a uid that is not ours: the files here are then "of another user".
TEST_F(ProfileFilesTest, AFileIsOpenedOnlyWhenItIsRegularAndLinksOnlyToThePlayersOwn) {
  const uid_t me = geteuid(), someoneElse = geteuid() + 1;
  // This link target outlives every round, since the clean-up in the loop removes only TIBBON.INI
  // and fifo.
  write("mine.txt", "[Tibbon%20by%20Quenmar]\n");
  struct Case {
    const char* name;
    std::function<void()> make;
    uid_t player;
    bool shared;
    const char* refusal;  // a part of it; null: opened
  };
  // Ownership matters in two places: at the end of a link, even in an unshared directory, and for
  // a plain file only if the directory is shared. A missing file counts as neither refusal nor
  // error.
  const Case cases[] = {
      {"a regular file", [&] { write("TIBBON.INI", "x"); }, me, false, nullptr},
      {"nothing", [] {}, me, false, nullptr},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(at("TIBBON.INI").c_str(), 0600), 0); }, me, false,
       "not a regular file"},
      {"a directory", [&] { ASSERT_TRUE(QDir(directory.path()).mkdir("TIBBON.INI")); }, me, false,
       "not a regular file"},
      {"a link to the player's file", [&] { ASSERT_EQ(symlink("mine.txt", at("TIBBON.INI").c_str()), 0); },
       me, false, nullptr},
      {"a link to another user's file", [&] { ASSERT_EQ(symlink("mine.txt", at("TIBBON.INI").c_str()), 0); },
       someoneElse, false, "a file of another user"},
      {"a link to a FIFO",
       [&] {
         ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
         ASSERT_EQ(symlink("fifo", at("TIBBON.INI").c_str()), 0);
       },
       me, false, "not a regular file"},
      {"a link to nothing", [&] { ASSERT_EQ(symlink("gone", at("TIBBON.INI").c_str()), 0); }, me, false,
       "leads nowhere"},
      {"another user's file in a shared directory", [&] { write("TIBBON.INI", "x"); }, someoneElse, true,
       "belongs to another user"},
      {"another user's file in the player's directory", [&] { write("TIBBON.INI", "x"); }, someoneElse, false,
       nullptr},
      {"a file too large", [&] { write("TIBBON.INI", QByteArray(101, 'x')); }, me, false, "larger"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    // The last argument is the size limit: the file of 101 bytes exceeds 100 and is refused, while
    // the one-byte files pass.
    const ProfileFile file = openProfileFile(fd, "TIBBON.INI", O_RDONLY, c.player, c.shared, 100);
    if (c.refusal) {
      ASSERT_NE(file.refusal, nullptr);
      EXPECT_NE(std::strstr(file.refusal, c.refusal), nullptr) << file.refusal;
      EXPECT_LT(file.fd, 0);
    } else {
      EXPECT_EQ(file.refusal, nullptr) << file.refusal;
      EXPECT_EQ(file.error, 0);
    }
    // Either unlink or rmdir fits what the case made, and the other fails harmlessly. For a link,
    // unlink removes the link itself and leaves mine.txt in place for the next case.
    unlink(at("TIBBON.INI").c_str());
    rmdir(at("TIBBON.INI").c_str());
    unlink(at("fifo").c_str());
  }
}

TEST_F(ProfileFilesTest, TheMergeLockRefusesAnythingButARegularFileAtOnce) {
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* failure;
  };
  const Case cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(at("TIBBON.INI.merge.lock").c_str(), 0600), 0); },
       "not a regular file"},
      {"a directory", [&] { ASSERT_TRUE(QDir(directory.path()).mkdir("TIBBON.INI.merge.lock")); },
       "not a regular file"},
      {"a symbolic link", [&] { ASSERT_EQ(symlink("elsewhere", at("TIBBON.INI.merge.lock").c_str()), 0); },
       "symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    // A wait far beyond the test's time limit: a refusal that waited would fail by timing out.
    const MergeLock lock(fd, "TIBBON.INI.merge.lock", std::chrono::hours(1));
    EXPECT_FALSE(lock.held());
    EXPECT_NE(lock.failure().find(c.failure), std::string::npos) << lock.failure();
    // The link points at a name that does not exist. Had the lock been opened through it with
    // creation allowed, "elsewhere" would now be there.
    EXPECT_FALSE(QFile::exists(directory.filePath("elsewhere")));
    unlink(at("TIBBON.INI.merge.lock").c_str());
    rmdir(at("TIBBON.INI.merge.lock").c_str());
  }
}

TEST_F(ProfileFilesTest, TheMergeLockWaitsForALiveHolderOnlySoLongAndNotForADeadOne) {
  {
    const MergeLock first(fd, "TIBBON.INI.merge.lock", std::chrono::milliseconds(0));
    ASSERT_TRUE(first.held());
    // Two locks within one process exclude each other, so the second can play another copy of the
    // game. It gives up after 50 ms because the first is held until the block ends.
    const MergeLock second(fd, "TIBBON.INI.merge.lock", std::chrono::milliseconds(50));
    EXPECT_FALSE(second.held());
    EXPECT_NE(second.failure().find("another copy"), std::string::npos) << second.failure();
  }
  EXPECT_FALSE(QFile::exists(directory.filePath("TIBBON.INI.merge.lock")));  // let go, and gone

  // A holder that dies without letting go: the kernel lets go for it.
  const std::string lockPath = at("TIBBON.INI.merge.lock");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int held = ::open(lockPath.c_str(), O_RDONLY | O_CREAT, 0600);
    // The child must leave through _exit: a normal return would run the fixture's destructors, and
    // QTemporaryDir would delete the directory the parent still uses. Status 0 means that the file
    // was opened and locked.
    _exit(held >= 0 && flock(held, LOCK_EX) == 0 ? 0 : 1);
  }
  int status = 0;
  // Waiting for the child first makes sure that it is dead, and its lock released, before the
  // parent tries to take the lock.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The dead holder's file is still there, so the next lock shows that a leftover file alone does
  // not count as being held.
  ASSERT_TRUE(QFile::exists(directory.filePath("TIBBON.INI.merge.lock")));
  const MergeLock after(fd, "TIBBON.INI.merge.lock", std::chrono::hours(1));
  EXPECT_TRUE(after.held()) << after.failure();
}

TEST_F(ProfileFilesTest, AFailedWriteGivesTheFailingCallsReason) {
  // On Linux, every write to /dev/full fails with ENOSPC, which gives a full disk without filling
  // one.
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(rewriteFile(full, "bytes"), ENOSPC);
  ::close(full);
  ASSERT_EQ(mkdir(at("TIBBON.INI").c_str(), 0700), 0);
  // The inner directory keeps TIBBON.INI from being empty, so it cannot simply be removed to make
  // room for the new file.
  ASSERT_EQ(mkdir(at("TIBBON.INI/inside").c_str(), 0700), 0);
  // A directory in the way of the rename.
  const int error = replaceFile(fd, "TIBBON.INI", "bytes", std::nullopt);
  // Systems differ in the error they give for renaming a file onto a directory that is not empty,
  // so three are accepted.
  EXPECT_TRUE(error == EISDIR || error == ENOTEMPTY || error == EEXIST) << std::strerror(error);
  // Hidden files are counted too, so a temporary file with a leading dot would be noticed. The
  // directories made above are not files and do not count.
  EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);  // nothing left behind
}

// The whole profile with a FIFO or a directory at its merge lock: the entry and the settings are
// not stored, the file stays as it was, one line each says why, and nothing waits.
TEST_F(ProfileFilesTest, AProfileWhoseLockIsPlantedStoresNothingAndSaysSo) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a directory");
    const std::string path = at("TIBBON.INI");
    {
      // This writer stores a volume of 40 while the lock name is still free, giving the file
      // contents that must survive the refused writes below.
      Profile writer(path);
      Settings first{};
      first.volume = 40;
      ASSERT_TRUE(writer.saveSettings(first));
    }
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Both calls need the name to be unused, so they also show that the writer's save left no lock
    // file behind.
    if (fifo)
      ASSERT_EQ(mkfifo(at("TIBBON.INI.merge.lock").c_str(), 0600), 0);
    else
      ASSERT_EQ(mkdir(at("TIBBON.INI.merge.lock").c_str(), 0700), 0);

    Profile profile(path);
    Settings read{};
    HighScoreRecord loaded{};
    // Capturing starts before the read, so the exact comparison below also proves that readRecords
    // prints nothing. Reading works despite the blocked lock: the volume comes back as 40.
    testing::internal::CaptureStderr();
    profile.readRecords(read, loaded);
    EXPECT_EQ(read.volume, 40);
    EXPECT_FALSE(profile.insertHighScore({500, 3, "CAT"}).has_value());
    // The volume must differ from the stored 40; otherwise a save that wrongly went through could
    // leave the same bytes and pass unnoticed.
    read.volume = 90;
    EXPECT_FALSE(profile.saveSettings(read));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "tibbon: cannot lock " + at("TIBBON.INI.merge.lock") +
                        " (it is not a regular file), so the high score is not stored\n"
                        "tibbon: cannot lock " +
                        at("TIBBON.INI.merge.lock") +
                        " (it is not a regular file), so the settings are not stored\n");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    // The lock name has to be free again, because the second round saves its settings before it
    // puts a directory there.
    unlink(at("TIBBON.INI.merge.lock").c_str());
    rmdir(at("TIBBON.INI.merge.lock").c_str());
  }
}

}  // namespace
