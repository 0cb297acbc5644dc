// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Where each file the installer copies is read from, and the check that all of them can be read.
#include "installer/install_sources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "installer/install_state.h"

namespace {

// The manual's directory seen from the programs' directory of an installed tree; the build
// passes the one its install rules use.
#ifndef TIBBON_MANUAL_FROM_PROGRAMS
#define TIBBON_MANUAL_FROM_PROGRAMS "../share/doc/tibbon"
#endif
constexpr std::string_view manualFileName = "README.DOC";

// 0 when `path` is a regular file that opens for reading. The open does not wait, so a FIFO
// cannot hold the check up.
int readableRegularFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno;
  struct stat info {};
  int error = fstat(fd, &info) != 0 ? errno : 0;
  if (error == 0 && !S_ISREG(info.st_mode)) error = EINVAL;
  close(fd);
  return error;
}

bool exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::vector<std::string> installSourceCandidates(const std::string& sourcePath, std::string_view name) {
  std::vector<std::string> candidates{sourcePath + std::string(name)};
  if (name == manualFileName) {
    // Lexically, so that the line on standard error names the directory as a user knows it.
    std::filesystem::path installed =
        std::filesystem::path(sourcePath) / TIBBON_MANUAL_FROM_PROGRAMS / std::string(name);
    candidates.push_back(installed.lexically_normal().string());
  }
  return candidates;
}

std::string installSourceFile(const std::string& sourcePath, std::string_view name) {
  auto candidates = installSourceCandidates(sourcePath, name);
  for (const auto& candidate : candidates) {
    if (exists(candidate)) return candidate;
  }
  return candidates.front();
}

const char* installErrorText(int error) {
  return error == EINVAL ? "not a regular file" : std::strerror(error);
}

SourceProblem checkInstallSources(const std::string& sourcePath) {
  for (auto name : installFileNames) {
    auto candidates = installSourceCandidates(sourcePath, name);
    std::string file = installSourceFile(sourcePath, name);
    if (int error = readableRegularFile(file); error != 0) {
      std::string where = file;
      if (error == ENOENT && candidates.size() > 1) {
        where = candidates.front();
        for (std::size_t i = 1; i < candidates.size(); ++i) where += " (nor " + candidates[i] + ")";
      }
      return {error, where + ": " + installErrorText(error)};
    }
  }
  return {};
}
