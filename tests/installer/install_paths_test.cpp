// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's path rules: trailing slashes, defaults, the directory walk and refused paths.
#include "installer/install_paths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cerrno>
#include <filesystem>

#include "install_sandbox.h"
#include "installer/install_state.h"

// Checks the path rules, from plain text handling to rules that look at the disk. The tests of
// trailing slashes and directory levels need only strings; the others use the sandbox, since the
// home directory, the current directory or existing files decide their results. checkInstallPaths
// answers 0 or an errno value for a source and destination pair, and its tests set a faulty path
// beside a usable one so that the refusal can be put down to that path.
TEST(InstallPathsTest, TrailingSlashIsAddedOnlyWhenMissing) {
  struct Case {
    const char* typed;
    const char* used;
  };
  const Case cases[] = {
      {"/home/zavo/tibbon", "/home/zavo/tibbon/"},
      {"/home/zavo/tibbon/", "/home/zavo/tibbon/"},
      {"games", "games/"},
      {"/my games/tib\"bon", "/my games/tib\"bon/"},
      {"/", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(withTrailingSlash(c.typed), c.used) << c.typed;
}

TEST(InstallPathsTest, DirectoryWalkGoesFromTheTopDown) {
  struct Case {
    const char* path;
    std::vector<std::string> levels;
  };
  // Each level ends just before a slash that follows a name. A doubled slash therefore adds no
  // level of its own but stays in the text, as in "/a//b", and the root alone gives no level to
  // make.
  const Case cases[] = {
      {"/home/zavo/tibbon/", {"/home", "/home/zavo", "/home/zavo/tibbon"}},
      {"games/arcade/tibbon/", {"games", "games/arcade", "games/arcade/tibbon"}},
      {"/a//b/", {"/a", "/a//b"}},
      {"/", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(directoryPrefixes(c.path), c.levels) << c.path;
}

using InstallPathsSandboxTest = InstallSandbox;

TEST_F(InstallPathsSandboxTest, DefaultsAreTheProgramsOwnDirectoryAndTibbonInHome) {
  EXPECT_EQ(programDirectory(), QCoreApplication::applicationDirPath().toStdString() + "/");
  // The sandbox has moved the current directory away from the test program, so mixing up the two
  // would show.
  EXPECT_NE(programDirectory(), currentDirectory());
  EXPECT_EQ(currentDirectory(), source + "/");
  EXPECT_EQ(defaultDestinationPath(), home + "/tibbon/");
}

TEST_F(InstallPathsSandboxTest, OnlyALeadingTildeMeansTheHomeDirectory) {
  struct Case {
    std::string typed;
    std::string used;
  };
  // Only the tilde itself is replaced: "~" gains no slash and "~/" keeps its own. "~zavo" stays as
  // typed.
  const Case cases[] = {
      {"~", home},
      {"~/", home + "/"},
      {"~/games/tibbon", home + "/games/tibbon"},
      {"~zavo/games", "~zavo/games"},
      {"/srv/~/games", "/srv/~/games"},
      {"games~", "games~"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(withHomeExpanded(c.typed), c.used) << c.typed;
}

TEST_F(InstallPathsSandboxTest, DestinationsWithControlCharactersOrBrokenUtf8AreRefused) {
  struct Case {
    const char* name;
    std::string level;
    int refusal;
  };
  // Some literals are split because a hex escape takes in every hex digit that follows, and the b
  // and e of "ber" are such digits.
  const Case cases[] = {
      {"plain letters", "tibbon", 0},
      {"umlauts",
       "Spiele/\xC3\x9C"
       "ber",
       0},
      {"Chinese", "\xE6\xB8\xB8\xE6\x88\x8F", 0},
      {"an emoji", "\xF0\x9F\x90\xB1", 0},
      {"a line break", "new\nline", EILSEQ},
      {"a tab", "tab\there", EILSEQ},
      {"an escape", "esc\x1B[31m", EILSEQ},
      {"a delete", "del\x7F", EILSEQ},
      {"a C1 control", "next\xC2\x85line", EILSEQ},
      {"a Latin-1 byte",
       "\xDC"
       "ber",
       EILSEQ},
      {"a cut-off sequence", "cut\xE6\xB8", EILSEQ},
      {"an overlong slash", "over\xC0\xAFlong", EILSEQ},
      {"a surrogate", "half\xED\xA0\x80", EILSEQ},
      {"beyond Unicode", "far\xF4\x90\x80\x80", EILSEQ},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkInstallPaths(source + "/", home + "/" + c.level + "/"), c.refusal) << c.name;
}

TEST_F(InstallPathsSandboxTest, PathsThatCannotHoldTheLongestFileNameAreRefused) {
  // "tibbon-install" and the terminating zero must fit after the path in 512 bytes.
  const std::size_t longestFitting = installPathBufferSize - 1 - std::string("tibbon-install").size();
  // The length counts everything, closing slash included. With a 20-byte home, 497 is made of 21
  // bytes up to the slash, 475 letters and the last slash. It must exceed the home path by at
  // least 2, or the unsigned subtraction wraps round.
  auto pathOfLength = [this](std::size_t length) {
    std::string path = home + "/";
    path += std::string(length - path.size() - 1, 'd');
    return path + "/";
  };
  std::string fitting = pathOfLength(longestFitting);
  std::string tooLong = pathOfLength(longestFitting + 1);
  ASSERT_EQ(fitting.size(), longestFitting);

  EXPECT_EQ(checkInstallPaths(source + "/", fitting), 0);
  EXPECT_EQ(checkInstallPaths(source + "/", tooLong), ENAMETOOLONG);
  // This source does not exist either, so the length must be judged before the directory is looked
  // for.
  EXPECT_EQ(checkInstallPaths(tooLong, home + "/tibbon/"), ENAMETOOLONG);
}

TEST_F(InstallPathsSandboxTest, PathsThatAreNotDirectoriesAreRefused) {
  writeFile(home + "/plain", "not a directory", 0644);
  struct Case {
    std::string sourcePath;
    std::string destinationPath;
    int refusal;
  };
  // Missing levels are accepted in a destination but not in a source, and a plain file is refused
  // both as the last level and further up.
  const Case cases[] = {
      {source + "/", home + "/new/levels/", 0},          {source + "/", home + "/", 0},
      {source + "/", home + "/plain/", ENOTDIR},         {source + "/", home + "/plain/below/", ENOTDIR},
      {source + "/tibbon/", home + "/tibbon/", ENOTDIR}, {root + "/missing/", home + "/tibbon/", ENOENT},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkInstallPaths(c.sourcePath, c.destinationPath), c.refusal)
        << c.sourcePath << " -> " << c.destinationPath;
}
