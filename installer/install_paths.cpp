// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Path rules of the installer: trailing slashes, defaults, the directory walk and the refusal checks.
#include "installer/install_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "installer/install_state.h"

namespace {

std::size_t longestInstallFileName() {
  std::size_t longest = 0;
  for (auto name : installFileNames) longest = std::max(longest, name.size());
  return longest;
}

// Every full file name built from the path must leave room for its terminating zero.
bool fitsFileNames(const std::string& path) {
  return path.size() + longestInstallFileName() < installPathBufferSize;
}

}  // namespace

std::string withTrailingSlash(std::string path) {
  if (path.empty() || path.back() != '/') path.push_back('/');
  return path;
}

std::string currentDirectory() {
  std::error_code error;
  auto current = std::filesystem::current_path(error);
  if (error) return "./";
  return withTrailingSlash(current.string());
}

std::string programDirectory() {
  std::error_code error;
  auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !executable.is_absolute()) return currentDirectory();
  return withTrailingSlash(executable.parent_path().string());
}

namespace {

// As the environment holds it: bytes, never text that may not round-trip.
std::string homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* account = getpwuid(getuid())) return account->pw_dir;
  return QFile::encodeName(QDir::homePath()).toStdString();
}

}  // namespace

std::string defaultDestinationPath() { return withTrailingSlash(homeDirectory()) + "tibbon/"; }

std::string typedPathBytes(const std::string& shownBytes, const std::string& shownText,
                           const std::string& typedText) {
  if (typedText.compare(0, shownText.size(), shownText) != 0) return typedText;
  return shownBytes + typedText.substr(shownText.size());
}

std::string withHomeExpanded(const std::string& typed) {
  if (typed != "~" && typed.rfind("~/", 0) != 0) return typed;
  std::string home = homeDirectory();
  if (!home.empty() && home.back() == '/') home.pop_back();
  return home + typed.substr(1);
}

bool isCleanPathText(const std::string& path) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(path.data());
  const std::size_t size = path.size();
  for (std::size_t i = 0; i < size;) {
    const unsigned char lead = bytes[i];
    if (lead < 0x20 || lead == 0x7F) return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The shortest form only, no surrogates, nothing beyond U+10FFFF.
    std::size_t length;
    char32_t code, least;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code = lead & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (i + length > size) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (bytes[i + k] & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    // The C1 controls are control characters as much as the C0 ones.
    if (code >= 0x80 && code <= 0x9F) return false;
    i += length;
  }
  return true;
}

std::vector<std::string> directoryPrefixes(const std::string& path) {
  std::vector<std::string> prefixes;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '/') continue;
    std::string prefix = path.substr(0, i);
    // The root (and the empty level of a doubled slash) needs no creating.
    if (!prefix.empty() && prefix.back() != '/') prefixes.push_back(std::move(prefix));
  }
  return prefixes;
}

int checkInstallPaths(const std::string& sourcePath, const std::string& destinationPath) {
  if (!fitsFileNames(sourcePath) || !fitsFileNames(destinationPath)) return ENAMETOOLONG;
  // A launcher made for such a destination would be broken or would not say where the game is.
  if (!isCleanPathText(destinationPath)) return EILSEQ;

  struct stat info {};
  if (stat(sourcePath.c_str(), &info) != 0) return errno;
  if (!S_ISDIR(info.st_mode)) return ENOTDIR;

  for (const auto& level : directoryPrefixes(destinationPath)) {
    if (stat(level.c_str(), &info) != 0) break;  // this level and those below it are still to be made
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
  }
  return 0;
}
