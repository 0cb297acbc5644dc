// The installer's path rules: trailing slashes, defaults, the directory walk and refused paths.
#include "installer/install_paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "install_sandbox.h"
#include "installer/install_state.h"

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
  const Case cases[] = {
      {"/home/zavo/tibbon/", {"/home", "/home/zavo", "/home/zavo/tibbon"}},
      {"games/arcade/tibbon/", {"games", "games/arcade", "games/arcade/tibbon"}},
      {"/a//b/", {"/a", "/a//b"}},
      {"/", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(directoryPrefixes(c.path), c.levels) << c.path;
}

using InstallPathsSandboxTest = InstallSandbox;

TEST_F(InstallPathsSandboxTest, DefaultsAreTheCurrentDirectoryAndTibbonInHome) {
  EXPECT_EQ(defaultSourcePath(), source + "/");
  EXPECT_EQ(defaultDestinationPath(), home + "/tibbon/");
}

TEST_F(InstallPathsSandboxTest, PathsThatCannotHoldTheLongestFileNameAreRefused) {
  // "tibbon-install" and the terminating zero must fit after the path in 512 bytes.
  const std::size_t longestFitting = installPathBufferSize - 1 - std::string("tibbon-install").size();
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
  EXPECT_EQ(checkInstallPaths(tooLong, home + "/tibbon/"), ENAMETOOLONG);
}

TEST_F(InstallPathsSandboxTest, PathsThatAreNotDirectoriesAreRefused) {
  writeFile(home + "/plain", "not a directory", 0644);
  struct Case {
    std::string sourcePath;
    std::string destinationPath;
    int refusal;
  };
  const Case cases[] = {
      {source + "/", home + "/new/levels/", 0},          {source + "/", home + "/", 0},
      {source + "/", home + "/plain/", ENOTDIR},         {source + "/", home + "/plain/below/", ENOTDIR},
      {source + "/tibbon/", home + "/tibbon/", ENOTDIR}, {root + "/missing/", home + "/tibbon/", ENOENT},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkInstallPaths(c.sourcePath, c.destinationPath), c.refusal)
        << c.sourcePath << " -> " << c.destinationPath;
}
