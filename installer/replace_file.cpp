// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Safe replacement of a file: a new file is filled beside the target and renamed over it.
#include "installer/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The new file's name hides it from listings until it takes the target's place.
std::string siblingTemplate(const std::string& target) {
  auto slash = target.rfind('/');
  std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return directory + "." + name + ".XXXXXX";
}

}  // namespace

int writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

int replaceFile(const std::string& target, mode_t mode, const std::function<int(int)>& fill) {
  std::string temporary = siblingTemplate(target);
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return errno;

  int error = fill(fd);
  if (error == 0 && fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(name.data(), target.c_str()) != 0) error = errno;
  if (error != 0) unlink(name.data());
  return error;
}
