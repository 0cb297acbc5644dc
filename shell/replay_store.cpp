// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Writing and reading the kept games in their folder beside the profile.
#include "shell/replay_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "screens/high_scores.h"
#include "screens/replay_file.h"
#include "shell/profile.h"
#include "shell/profile_files.h"
#include "world/world.h"

namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

// The profile's rule for a directory: the player's own (or root's), no one else may write to it.
bool serves(int fd, bool mustBeOwn) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  if (mustBeOwn && info.st_uid != geteuid()) return false;
  const std::optional<gid_t> privateGroup =
      (info.st_mode & S_IWGRP) ? privateGroupOf(geteuid()) : std::optional<gid_t>();
  const DirectoryVerdict verdict =
      judgeProfileDirectory({info.st_uid, info.st_gid, info.st_mode}, geteuid(), privateGroup);
  // A folder others may make names in could be handed a file in place of ours.
  return !verdict.fault && !verdict.shared;
}

constexpr const char* highScorePrefix = "score-";
constexpr const char* replaySuffix = ".tibbonreplay";

}  // namespace

ReplayStore::ReplayStore(std::string profileDirectory, std::string profileName)
    : directory_(std::move(profileDirectory)), profileName_(std::move(profileName)) {}

std::string ReplayStore::entryFileName(const HighScoreEntry& entry) {
  std::string name = highScorePrefix;
  char numbers[40];
  std::snprintf(numbers, sizeof numbers, "%010d-%02d-", entry.scoreValue, entry.waveReached);
  name += numbers;
  // The name in hexadecimal: any bytes it holds make a file name.
  for (std::size_t i = 0; i < sizeof entry.playerName && entry.playerName[i]; ++i) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(entry.playerName[i]));
    name += hex;
  }
  return name + replaySuffix;
}

int ReplayStore::openFolder(bool make) const {
  const Fd profileDir(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (profileDir.get() < 0 || !serves(profileDir.get(), false)) return -1;
  if (make && mkdirat(profileDir.get(), folderName, 0700) != 0 && errno != EEXIST) return -1;
  const int fd = openat(profileDir.get(), folderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  if (!serves(fd, true)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool ReplayStore::write(const std::string& name, std::span<const uint8_t> file, bool underMergeLock) const {
  const Fd folder(openFolder(true));
  if (folder.get() < 0) return false;
  std::unique_ptr<MergeLock> lock;
  if (underMergeLock) {
    const Fd profileDir(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (profileDir.get() < 0) return false;
    lock = std::make_unique<MergeLock>(profileDir.get(), profileName_ + ".merge.lock",
                                       std::chrono::milliseconds(Profile::mergeLockWaitMs));
    if (!lock->held()) return false;
  }
  const std::string bytes(file.begin(), file.end());
  return replaceFile(folder.get(), name, bytes, mode_t{0600}) == 0;
}

std::optional<std::vector<uint8_t>> ReplayStore::read(const std::string& name) const {
  const Fd folder(openFolder(false));
  if (folder.get() < 0) return std::nullopt;
  const Fd fd(openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const std::optional<std::string> bytes = readWhole(fd.get(), fileSizeLimit);
  if (!bytes) return std::nullopt;
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

bool ReplayStore::keepLastGame(std::span<const uint8_t> file) const {
  return write(lastGameName, file, false);
}

bool ReplayStore::keepHighScoreGame(std::span<const uint8_t> file, const HighScoreEntry& entry) const {
  return write(entryFileName(entry), file, true);
}

void ReplayStore::pruneBeaten(const HighScoreTable& table) const {
  const HighScoreEntry& tenth = table.entries[highScoreCount - 1];
  if (tenth.scoreValue <= 0) return;
  const int folderFd = openFolder(false);
  if (folderFd < 0) return;
  const int listed = dup(folderFd);
  ::close(folderFd);
  if (listed < 0) return;
  DIR* dir = fdopendir(listed);
  if (!dir) {
    ::close(listed);
    return;
  }
  const Fd profileDir(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const MergeLock lock(profileDir.get(), profileName_ + ".merge.lock",
                       std::chrono::milliseconds(Profile::mergeLockWaitMs));
  if (lock.held()) {
    while (const dirent* e = readdir(dir)) {
      int score = 0;
      if (std::strncmp(e->d_name, highScorePrefix, std::strlen(highScorePrefix)) != 0) continue;
      if (std::sscanf(e->d_name + std::strlen(highScorePrefix), "%10d-", &score) != 1) continue;
      if (score < tenth.scoreValue) unlinkat(dirfd(dir), e->d_name, 0);
    }
  }
  closedir(dir);
}

std::optional<std::vector<uint8_t>> ReplayStore::lastGame() const { return read(lastGameName); }

std::optional<std::vector<uint8_t>> ReplayStore::highScoreGame(const HighScoreEntry& entry) const {
  return read(entryFileName(entry));
}

namespace {

// On the game thread, under the game mutex, as a game ends: the high-score entry it made, if any,
// is in this run's table by now (stored at once by the game-over screen).
void keepEndedGame(const ReplayStore* store, const HighScoreTable& highScores, const GameRecord& record) {
  const std::vector<uint8_t> file = encodeReplay(record);
  store->keepLastGame(file);
  const std::string name = record.playerName();
  if (!record.finished || name.empty()) return;
  for (const HighScoreEntry& entry : highScores.entries) {
    if (entry.scoreValue == static_cast<int32_t>(record.finalScore) &&
        entry.waveReached == record.finalWave && name == entry.playerName) {
      store->keepHighScoreGame(file, entry);
      break;
    }
  }
  store->pruneBeaten(highScores);
}

}  // namespace

void keepGamesIn(World& world, const ReplayStore* store) {
  if (store)
    world.recordEnded = [store, &world](const GameRecord& record) {
      keepEndedGame(store, world.highScores, record);
    };
  else
    world.recordEnded = nullptr;
}
