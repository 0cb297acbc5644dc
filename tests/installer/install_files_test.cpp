// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Creating the destination tree and copying the three files: order, permissions, safe replacement.
#include "installer/install_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "install_sandbox.h"

// Runs installFiles on real files in the sandbox and checks the traces it leaves: the outcome
// stored in the InstallState, and the names, contents and permissions in the destination. A test
// sets up the directories first, builds a state with stateFor, runs the install and then inspects
// both. The state carries the input as well as the result, so every case in a table starts with a
// fresh one.
class InstallFilesTest : public InstallSandbox {
 protected:
  // The sandbox keeps its source path without a trailing slash, so one is added here. The
  // destination is passed on unchanged and must bring its own.
  InstallState stateFor(const std::string& destinationPath) {
    InstallState state;
    state.sourcePath = source + "/";
    state.destinationPath = destinationPath;
    return state;
  }
};

TEST_F(InstallFilesTest, CopiesTheThreeFilesIntoANewNestedTree) {
  std::string destination = home + "/games/arcade/tibbon/";
  InstallState state = stateFor(destination);
  installFiles(state);

  EXPECT_TRUE(state.installSucceeded);
  EXPECT_EQ(state.lastInstallError, 0);
  // namesIn sorts by byte value, which puts the capitals of README.DOC before the lower-case
  // names.
  EXPECT_EQ(namesIn(destination), (std::vector<std::string>{"README.DOC", "tibbon", "tibbon-install"}));
  for (const char* name : {"tibbon", "README.DOC", "tibbon-install"}) {
    EXPECT_EQ(readFile(destination + name), sourceContents(name)) << name;
    // The sandbox gives the manual 0644 and the two programs 0755, so one fixed mode for all three
    // copies would fail here.
    EXPECT_EQ(permissionsOf(destination + name), permissionsOf(source + "/" + name)) << name;
  }
}

TEST_F(InstallFilesTest, ReplacesAnExistingFileBesideARunningCopy) {
  std::string destination = home + "/tibbon/";
  std::filesystem::create_directories(destination);
  // Mode 0600 lets the check below tell the source's 0755 from a mode kept from the old file.
  writeFile(destination + "tibbon", "old game", 0600);
  // A running game holds its executable open; it must go on seeing the old file whole.
  int running = open((destination + "tibbon").c_str(), O_RDONLY);
  ASSERT_GE(running, 0);

  InstallState state = stateFor(destination);
  installFiles(state);

  EXPECT_TRUE(state.installSucceeded);
  EXPECT_EQ(readFile(destination + "tibbon"), sourceContents("tibbon"));
  EXPECT_EQ(permissionsOf(destination + "tibbon"), 0755u);
  char old[16] = {};
  // The descriptor still refers to the old file after its name has gone to the new one. "old game"
  // is 8 bytes; overwriting in place would give 16 bytes of the new script instead. The 8 unread
  // bytes of the buffer stay zero and end the string for the next check.
  EXPECT_EQ(pread(running, old, sizeof old, 0), 8);
  EXPECT_STREQ(old, "old game");
  close(running);
  EXPECT_EQ(namesIn(destination), (std::vector<std::string>{"README.DOC", "tibbon", "tibbon-install"}))
      << "no half-written file may be left beside the targets";
}

TEST_F(InstallFilesTest, InstallingOverTheSourceKeepsEveryFile) {
  // Source and target are the same files here, so emptying a target before its source has been
  // read would lose the contents.
  InstallState state = stateFor(source + "/");
  installFiles(state);

  EXPECT_TRUE(state.installSucceeded);
  for (const char* name : {"tibbon", "README.DOC", "tibbon-install"})
    EXPECT_EQ(readFile(source + "/" + name), sourceContents(name)) << name;
}

// Every source is opened first: whichever file cannot be read, the destination keeps what it had.
TEST_F(InstallFilesTest, AnUnusableSourceFileLeavesTheDestinationAsItWas) {
  struct Case {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, so the source directory
    // comes in as an argument.
    void (*spoil)(const std::string& source);
    int error;
    std::string reported;  // after the source directory
  };
  const Case cases[] = {
      {"the manual missing", [](const std::string& s) { std::filesystem::remove(s + "/README.DOC"); }, ENOENT,
       "/README.DOC (nor " + root + "/share/doc/tibbon/README.DOC): No such file or directory"},
      {"the installer a directory",
       [](const std::string& s) {
         std::filesystem::remove(s + "/tibbon-install");
         std::filesystem::create_directory(s + "/tibbon-install");
       },
       EINVAL, "/tibbon-install: not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have removed a file or put a directory in its place, so all three are
    // made anew before the next one is spoiled. remove_all copes with a file, a directory or
    // nothing.
    for (auto name : installFileNames) {
      const std::string file = source + "/" + std::string(name);
      std::filesystem::remove_all(file);
      writeFile(file, sourceContents(std::string(name)), 0755);
    }
    c.spoil(source);
    const std::string destination = home + "/tibbon/";
    std::filesystem::remove_all(destination);
    std::filesystem::create_directories(destination);
    writeFile(destination + "tibbon", "old game", 0755);

    InstallState state = stateFor(destination);
    installFiles(state);

    EXPECT_FALSE(state.installSucceeded);
    EXPECT_EQ(state.lastInstallError, c.error);
    EXPECT_EQ(state.failureReport, source + c.reported);
    // With one old file in place, this catches new files and leftover temporary ones alike; the
    // next check catches a game replaced before the unusable source was noticed.
    EXPECT_EQ(namesIn(destination), std::vector<std::string>{"tibbon"});
    EXPECT_EQ(readFile(destination + "tibbon"), "old game");
  }
}

// The package keeps the programs in <prefix>/games and the manual in <prefix>/share/doc/tibbon.
TEST_F(InstallFilesTest, FindsTheManualWhereAnInstalledTreeKeepsIt) {
  const std::string games = root + "/usr/games";
  const std::string doc = root + "/usr/share/doc/tibbon";
  std::filesystem::create_directories(games);
  std::filesystem::create_directories(doc);
  for (const char* name : {"tibbon", "tibbon-install"})
    std::filesystem::rename(source + "/" + name, games + "/" + name);
  // The files are moved, not copied, so no manual remains beside the programs. From
  // <root>/usr/games it must be found one level up, under share/doc/tibbon.
  std::filesystem::rename(source + "/README.DOC", doc + "/README.DOC");

  std::string destination = home + "/tibbon/";
  InstallState state = stateFor(destination);
  state.sourcePath = games + "/";
  installFiles(state);

  EXPECT_TRUE(state.installSucceeded) << state.failureReport;
  for (const char* name : {"tibbon", "README.DOC", "tibbon-install"})
    EXPECT_EQ(readFile(destination + name), sourceContents(name)) << name;
}

// The game's name in the source directory is something other than a regular file: the install
// fails at it at once (a FIFO opened for reading would otherwise wait for a writer for good).
TEST_F(InstallFilesTest, OnlyRegularFilesAreCopied) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
      {"a directory", [](const std::string& path) { ASSERT_TRUE(std::filesystem::create_directory(path)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string game = source + "/tibbon";
    std::filesystem::remove_all(game);
    c.make(game);
    const std::string destination = home + "/tibbon/";
    InstallState state = stateFor(destination);
    installFiles(state);
    EXPECT_FALSE(state.installSucceeded);
    EXPECT_EQ(state.lastInstallError, EINVAL);
    // A destination that was never made also gives an empty list, so the check does not depend on
    // whether the directory was created before the failure.
    EXPECT_TRUE(namesIn(destination).empty());
  }
}

TEST_F(InstallFilesTest, RefusedPathsTouchNothing) {
  writeFile(home + "/plain", "not a directory", 0644);
  // 480 letters, the slash before them, "/tibbon/", the 14 letters of "tibbon-install" and the
  // final zero make 504 bytes. The sandbox's home path in front takes that beyond the 512 allowed.
  std::string longLevel(480, 'x');
  struct Case {
    std::string destinationPath;
    int refusal;
  };
  const Case cases[] = {
      {home + "/" + longLevel + "/tibbon/", ENAMETOOLONG},
      {home + "/plain/tibbon/", ENOTDIR},
  };
  for (const auto& c : cases) {
    InstallState state = stateFor(c.destinationPath);
    installFiles(state);
    EXPECT_FALSE(state.installSucceeded) << c.destinationPath;
    EXPECT_EQ(state.lastInstallError, c.refusal) << c.destinationPath;
  }
  EXPECT_EQ(namesIn(home), std::vector<std::string>{"plain"})
      << "no directory may be made for a refused path";
  EXPECT_EQ(readFile(home + "/plain"), "not a directory");
}
