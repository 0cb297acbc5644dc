// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Creating the destination tree and copying the game's three files into it.
#include "installer/install_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "installer/install_paths.h"
#include "installer/install_sources.h"
#include "installer/replace_file.h"

namespace {

int copyContents(int from, int to) {
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    ssize_t got = read(from, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    if (int error = writeAll(to, buffer.data(), static_cast<std::size_t>(got)); error != 0) return error;
  }
}

// Only a regular file is copied. The open does not wait: a FIFO in the source directory would
// otherwise keep the installer waiting for a writer for good. It is refused once it is open.
int copyFile(const std::string& from, const std::string& to) {
  int source = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (source < 0) return errno;
  struct stat info {};
  int error = fstat(source, &info) != 0 ? errno : 0;
  if (error == 0 && !S_ISREG(info.st_mode)) error = EINVAL;
  // A regular file reads the same either way; the flag goes so that a read is never cut short.
  if (error == 0 && fcntl(source, F_SETFL, fcntl(source, F_GETFL) & ~O_NONBLOCK) != 0) error = errno;
  if (error == 0) {
    error =
        replaceFile(to, info.st_mode & 0777, [source](int target) { return copyContents(source, target); });
  }
  close(source);
  return error;
}

}  // namespace

void copyInstallFile(InstallState& state, std::string_view name) {
  const std::string from = installSourceFile(state.sourcePath, name);
  const std::string to = state.destinationPath + std::string(name);
  state.lastInstallError = copyFile(from, to);
  if (state.lastInstallError != 0)
    state.failureReport =
        "cannot copy " + from + " to " + to + ": " + installErrorText(state.lastInstallError);
}

void installFiles(InstallState& state) {
  state.lastInstallError = 0;
  if (int refusal = checkInstallPaths(state.sourcePath, state.destinationPath); refusal != 0) {
    state.lastInstallError = refusal;
    state.failureReport = "cannot install from " + state.sourcePath + " to " + state.destinationPath + ": " +
                          std::strerror(refusal);
    return;
  }
  // Every source is opened before the destination is touched, so a file that is missing or
  // unreadable leaves the destination as it was rather than with half an installation.
  if (auto problem = checkInstallSources(state.sourcePath); problem.error != 0) {
    state.lastInstallError = problem.error;
    state.failureReport = problem.report;
    return;
  }
  // A level that exists already is no error here; one that cannot be made fails the first copy.
  for (const auto& level : directoryPrefixes(state.destinationPath)) mkdir(level.c_str(), 0777);

  for (auto name : installFileNames) {
    copyInstallFile(state, name);
    if (state.lastInstallError != 0) break;
  }
  if (state.lastInstallError == 0) state.installSucceeded = true;
}
