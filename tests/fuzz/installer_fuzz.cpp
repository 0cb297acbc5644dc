// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Fuzzes the installer's path handling and its launcher writer with any two paths a user could type.
//
// Input: the source path, a zero byte, the destination path. Nothing is created from the fuzzed
// paths (they are only looked at with stat); the launcher is written into a scratch directory.

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "installer/desktop_launcher.h"
#include "installer/install_paths.h"
#include "installer/install_state.h"
#include "tests/fuzz/scratch_directory.h"

namespace {

// The Desktop Entry reading of a string value: \s \n \t \r \\ and nothing else are escapes.
std::string unescapeString(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out.push_back(value[i]);
      continue;
    }
    switch (value[++i]) {
      case 's':
        out.push_back(' ');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case '\\':
        out.push_back('\\');
        break;
      default:
        out.push_back('\\');
        out.push_back(value[i]);
    }
  }
  return out;
}

// The Exec reading: one quoted argument with \" \` \$ \\ escaped inside, then %% for a percent.
bool execArgument(const std::string& exec, std::string& argument) {
  if (exec.size() < 2 || exec.front() != '"' || exec.back() != '"') return false;
  std::string inner;
  for (size_t i = 1; i + 1 < exec.size(); ++i) {
    char c = exec[i];
    if (c == '"' || c == '`' || c == '$') return false;  // must have been escaped
    if (c == '\\') {
      if (i + 2 >= exec.size()) return false;
      c = exec[++i];
      if (c != '"' && c != '`' && c != '$' && c != '\\') return false;
    }
    inner.push_back(c);
  }
  argument.clear();
  for (size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] == '%') {
      if (i + 1 == inner.size() || inner[i + 1] != '%') return false;
      ++i;
    }
    argument.push_back(inner[i]);
  }
  return true;
}

std::string valueOf(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  std::abort();
}

bool hasControlCharacter(const std::string& s) {
  return std::any_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

void checkPrefixes(const std::string& path) {
  std::string last;
  for (const std::string& level : directoryPrefixes(path)) {
    // Outermost first, each one a level of the path itself, never the root or a doubled slash.
    if (level.empty() || level.back() == '/' || level.size() <= last.size() ||
        path.compare(0, level.size(), level) != 0 || path[level.size()] != '/' ||
        (!last.empty() && level.compare(0, last.size(), last) != 0))
      std::abort();
    last = level;
  }
}

const std::string& scratchDesktop() { return scratchDirectory("tibbon_installer_fuzz"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t zero = input.find('\0');
  // The dialog's fields hold no zero byte: each path ends at one.
  std::string source = input.substr(0, zero);
  std::string destination = zero == std::string::npos ? std::string() : input.substr(zero + 1);
  destination = destination.substr(0, destination.find('\0'));

  source = withTrailingSlash(source);
  destination = withTrailingSlash(destination);
  if (source.back() != '/' || destination.back() != '/') std::abort();
  checkPrefixes(destination);
  const int refusal = checkInstallPaths(source, destination);
  if (refusal == 0 &&
      (source.size() + 15 > installPathBufferSize || destination.size() + 15 > installPathBufferSize))
    std::abort();  // a full file name must still fit its buffer with its zero

  const std::string text = desktopEntryText(destination);
  // Whatever the path holds, it stays inside its own values: no line of its own, no other key.
  size_t lines = std::count(text.begin(), text.end(), '\n');
  if (lines != 9 || text.back() != '\n') std::abort();
  if (!hasControlCharacter(destination)) {
    std::string program;
    const std::string directory = unescapeString(valueOf(text, "Path"));
    if (!execArgument(unescapeString(valueOf(text, "Exec")), program)) std::abort();
    if (program != directory + "tibbon" || directory.back() != '/') std::abort();
    if (destination.front() == '/' && directory != destination) std::abort();
  }

  // A directory that is not clean path text gets no launcher at all; any other gets this text.
  const int launcherResult = createDesktopLauncher(destination, scratchDesktop());
  if (!isCleanPathText(destination)) {  // a relative one is taken from a clean working directory
    if (launcherResult != EILSEQ) std::abort();
    return 0;
  }
  if (launcherResult != 0) std::abort();
  std::ifstream written(scratchDesktop() + "/" + launcherFileName, std::ios::binary);
  const std::string stored((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  if (stored != text) std::abort();
  return 0;
}
