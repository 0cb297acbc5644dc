// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A throw-away home and source directory for installer tests, with stand-ins for the three files.
#include "install_sandbox.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "installer/install_state.h"

// Gives each installer test its own directory tree and restores the process afterwards. SetUp
// makes the tree and the three source files, then saves the working directory and the environment
// before pointing them into it; TearDown puts them back, since both belong to the whole process
// and would carry over to later tests. The helpers that read report something missing as an empty
// or zero result, so tests can compare without checking first.
void InstallSandbox::SetUp() {
  temporary = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(temporary->isValid());
  root = temporary->path().toStdString();
  home = root + "/home";
  source = root + "/source";
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(source);
  for (auto name : installFileNames) {
    std::string fileName(name);
    writeFile(source + "/" + fileName, sourceContents(fileName), fileName == "README.DOC" ? 0644 : 0755);
  }
  savedDirectory = std::filesystem::current_path().string();
  savedHome = qgetenv("HOME");
  savedConfigHome = qgetenv("XDG_CONFIG_HOME");
  savedDataHome = qgetenv("XDG_DATA_HOME");
  qputenv("HOME", QByteArray::fromStdString(home));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home + "/.config"));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home + "/.local/share"));
  std::filesystem::current_path(source);
}

void InstallSandbox::TearDown() {
  // Empty means that SetUp stopped before saving anything, as TearDown runs even then.
  if (!savedDirectory.empty()) std::filesystem::current_path(savedDirectory);
  qputenv("HOME", savedHome);
  for (auto [name, saved] :
       {std::pair{"XDG_CONFIG_HOME", &savedConfigHome}, std::pair{"XDG_DATA_HOME", &savedDataHome}}) {
    // A null value means the variable was not set; writing it back would leave it set but empty.
    if (saved->isNull())
      qunsetenv(name);
    else
      qputenv(name, *saved);
  }
}

void InstallSandbox::writeFile(const std::string& path, const std::string& contents, mode_t mode) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
  // The stream is a temporary, closed at the end of the statement above. chmod then sets the exact
  // mode, which the umask does not reduce.
  chmod(path.c_str(), mode);
}

std::string InstallSandbox::readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

bool InstallSandbox::exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

mode_t InstallSandbox::permissionsOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return 0;
  // The mask drops the file type and keeps the permission and special bits: 0100755 becomes 0755.
  return info.st_mode & 07777;
}

std::vector<std::string> InstallSandbox::namesIn(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a missing directory gives an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(directory, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void InstallSandbox::writeStartReportingGame(const std::string& path, const std::string& report) {
  // Renamed into place so that the test never reads a half-written report.
  writeFile(path, "#!/bin/sh\npwd > '" + report + ".part' && mv '" + report + ".part' '" + report + "'\n",
            0755);
}

bool InstallSandbox::waitForFile(const std::string& path) {
  // At most 1000 waits of 10 ms, about ten seconds.
  for (int i = 0; i < 1000 && !exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return exists(path);
}

std::string InstallSandbox::sourceContents(const std::string& name) {
  if (name == "tibbon") return "#!/bin/sh\n# stand-in for the game\n";
  if (name == "README.DOC") return "TIBBON\n\nThe player's manual.\n";
  // The explicit length of 38 is needed because the text would otherwise end at its zero byte.
  return std::string("installer stand-in \0 with a zero byte\n", 38);
}
