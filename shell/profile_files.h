// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The profile's files as the file system holds them: whose directory may keep a profile, the
// merge lock, and reading and replacing a file by name inside a directory opened once.
//
// Every name here is bytes: a directory whose name is not valid in the locale's encoding is
// still the one the game was started from, and nothing is ever opened by a path that was
// turned into text and back.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// What the ownership rule looks at in a directory's status.
struct DirectoryFacts {
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;  // st_mode: type and permission bits
};

struct DirectoryVerdict {
  const char* fault = nullptr;  // why the directory is not the player's; null when it serves
  // Others may make files in it, and only its sticky bit keeps them from replacing the
  // player's: a file found there serves only when it is the player's own.
  bool shared = false;
};

// The rule OpenSSH applies to a user's files: the directory belongs to the player (or to root)
// and no other user can write to it. Its group may write only when that group is the player's
// own private group (`privateGroup`), as Debian's user private groups with umask 002 have it.
// A sticky directory that others can write to, such as /tmp, is shared.
DirectoryVerdict judgeProfileDirectory(const DirectoryFacts& directory, uid_t player,
                                       std::optional<gid_t> privateGroup);

// The user's private group: the primary group, when no one else is a member of it and no other
// account has it as its primary group. Nothing when the group is shared or unknown.
std::optional<gid_t> privateGroupOf(uid_t user);

// A file opened by name in a directory without waiting (a FIFO at the name opens at once and is
// refused) and without following a symbolic link, except to a regular file of the player's own.
struct ProfileFile {
  ProfileFile() = default;
  ProfileFile(ProfileFile&& other) noexcept;
  ProfileFile& operator=(ProfileFile&& other) noexcept;
  ~ProfileFile();

  int fd = -1;
  bool missing = false;           // nothing at the name
  bool linked = false;            // the name is a symbolic link to the file opened
  const char* refusal = nullptr;  // what is at the name is no profile to open
  int error = 0;                  // the open's errno, when it failed otherwise
  struct stat info {};
};

// `flags` is O_RDONLY or O_WRONLY. In a shared directory, a file of another user is refused.
ProfileFile openProfileFile(int directory, const char* name, int flags, uid_t player, bool shared,
                            std::int64_t sizeLimit);

// The whole of an open file, at most `limit` bytes; nothing (and errno set) when reading fails.
std::optional<std::string> readWhole(int fd, std::int64_t limit);

// Writes `bytes` as `name` in `directory`: a new file beside it, made whole on the disk and then
// renamed over the old one, so that a crash or a full disk leaves the old file as it was. A new
// file takes the permissions of the old (0666 less the umask without one). Returns 0 or the
// failing call's errno.
int replaceFile(int directory, const std::string& name, const std::string& bytes,
                std::optional<mode_t> permissions);
// The same through an open file, for a profile that is a link to the player's file elsewhere:
// the link stays a link. Returns 0 or the failing call's errno.
int rewriteFile(int fd, const std::string& bytes);

// An exclusive lock on the file `name` in `directory` (made when missing), as flock(2) has it:
// the kernel releases it with its holder, so a copy of the game that died holds nothing, and no
// process ID needs to be read from the file to tell. Anything at the name but a regular file is
// refused at once; a live holder is waited for at most `wait`.
class MergeLock {
 public:
  MergeLock(int directory, std::string name, std::chrono::milliseconds wait);
  ~MergeLock();
  MergeLock(const MergeLock&) = delete;
  MergeLock& operator=(const MergeLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why the lock is not held.
  const std::string& failure() const { return failure_; }

 private:
  int directory_;
  std::string name_;
  int fd_ = -1;
  std::string failure_;
};
