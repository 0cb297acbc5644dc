// Path rules of the installer: trailing slashes, defaults, the directory walk and the refusal checks.
#include "installer/install_paths.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <cerrno>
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

std::string defaultSourcePath() {
  std::error_code error;
  auto current = std::filesystem::current_path(error);
  if (error) return "./";
  return withTrailingSlash(current.string());
}

std::string defaultDestinationPath() {
  return withTrailingSlash(QFile::encodeName(QDir::homePath()).toStdString()) + "tibbon/";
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

  struct stat info {};
  if (stat(sourcePath.c_str(), &info) != 0) return errno;
  if (!S_ISDIR(info.st_mode)) return ENOTDIR;

  for (const auto& level : directoryPrefixes(destinationPath)) {
    if (stat(level.c_str(), &info) != 0) break;  // this level and those below it are still to be made
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
  }
  return 0;
}
