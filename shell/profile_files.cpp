// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The profile's files: the ownership rule, the flock merge lock, reading and replacing by name.
#include "shell/profile_files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

// Judges whether a directory may hold the player's file, then opens, reads, replaces and locks
// files by name relative to an open directory descriptor. The group that privateGroupOf finds is
// the exception judgeProfileDirectory allows, and a `shared` verdict corresponds to the parameter
// that makes openProfileFile demand the player's own file. Failures come back as values: a fixed
// text for what is refused, an errno or its text for a call that failed. Neither replaceFile nor
// rewriteFile takes the merge lock, so a caller that reads, changes and writes back must hold a
// MergeLock throughout.
DirectoryVerdict judgeProfileDirectory(const DirectoryFacts& directory, uid_t player,
                                       std::optional<gid_t> privateGroup) {
  // The owner of a directory can replace any file in it, sticky bit or not.
  if (directory.owner != player && directory.owner != 0) return {"it belongs to another user", false};
  const bool othersWrite = (directory.mode & S_IWOTH) != 0;
  // Mode 0775 gives false here when the directory's group is `privateGroup`, and true when it is
  // another group or `privateGroup` is empty.
  const bool groupWrites =
      (directory.mode & S_IWGRP) != 0 && !(privateGroup && directory.group == *privateGroup);
  if (!othersWrite && !groupWrites) return {};
  // Reached only when someone else can write: 1777 is shared, while 0777 goes on to a fault.
  if (directory.mode & S_ISVTX) return {nullptr, true};
  return {othersWrite ? "other users can write to it"
                      : "its group, which is not the player's own, can write to it",
          false};
}

std::optional<gid_t> privateGroupOf(uid_t user) {
  // getpwent walks one database cursor for the whole process, so every thread and every profile
  // of the process takes turns at it: the lock is the process's, as the cursor is, not a store's.
  static std::mutex walking;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
  std::lock_guard guard(walking);
  const passwd* account = getpwuid(user);
  if (!account) return std::nullopt;
  const std::string name = account->pw_name;
  const gid_t gid = account->pw_gid;
  const group* found = getgrgid(gid);
  if (!found) return std::nullopt;
  for (char** member = found->gr_mem; *member; ++member)
    if (name != *member) return std::nullopt;
  std::optional<gid_t> result = gid;
  setpwent();
  while (const passwd* other = getpwent())
    if (other->pw_gid == gid && name != other->pw_name) {
      result.reset();
      break;
    }
  endpwent();
  return result;
}

// `fd` is already -1 from its initializer, so the assignment finds nothing to close.
ProfileFile::ProfileFile(ProfileFile&& other) noexcept { *this = std::move(other); }

ProfileFile& ProfileFile::operator=(ProfileFile&& other) noexcept {
  if (this != &other) {
    if (fd >= 0) ::close(fd);
    fd = std::exchange(other.fd, -1);
    missing = other.missing;
    linked = other.linked;
    refusal = other.refusal;
    error = other.error;
    info = other.info;
  }
  return *this;
}

ProfileFile::~ProfileFile() {
  if (fd >= 0) ::close(fd);
}

ProfileFile openProfileFile(int directory, const char* name, int flags, uid_t player, bool shared,
                            std::int64_t sizeLimit) {
  ProfileFile file;
  constexpr int always = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  file.fd = openat(directory, name, flags | always | O_NOFOLLOW);
  // O_NOFOLLOW makes a link fail with ELOOP. The second open follows it, and `linked` then brings
  // in the owner check below. A link to nothing is refused, not reported as missing.
  if (file.fd < 0 && errno == ELOOP) {
    file.linked = true;
    file.fd = openat(directory, name, flags | always);
    if (file.fd < 0 && errno == ENOENT) {
      file.refusal = "it is a symbolic link that leads nowhere";
      return file;
    }
  }
  // A directory gives EISDIR only when opened for writing; opened for reading it succeeds and is
  // turned away by the S_ISREG test.
  if (file.fd < 0) {
    if (errno == ENOENT)
      file.missing = true;
    else if (errno == EISDIR)
      file.refusal = "it is not a regular file";
    else
      file.error = errno;
    return file;
  }
  // The status is taken from the descriptor, so the file judged is the one opened even if the name
  // changes meanwhile.
  if (fstat(file.fd, &file.info) != 0) {
    file.error = errno;
  } else if (!S_ISREG(file.info.st_mode)) {
    file.refusal = "it is not a regular file";
  } else if (file.linked && file.info.st_uid != player) {
    file.refusal = "it is a symbolic link to a file of another user";
  } else if (shared && file.info.st_uid != player) {
    file.refusal = "it belongs to another user, in a directory that others can write to";
  } else if (file.info.st_size > sizeLimit) {
    file.refusal = "it is larger than a profile can be";
  }
  if (file.refusal || file.error) {
    ::close(file.fd);
    file.fd = -1;
  }
  return file;
}

std::optional<std::string> readWhole(int fd, std::int64_t limit) {
  std::string bytes;
  char buffer[8192];
  // `<=` allows one more read at exactly `limit` bytes: with 65536, a full-size file then meets
  // end of file and is returned, while one more byte ends the loop with EFBIG.
  while (static_cast<std::int64_t>(bytes.size()) <= limit) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  errno = EFBIG;
  return std::nullopt;
}

namespace {

int writeAll(int fd, const std::string& bytes, off_t at) {
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part of the bytes, so each round resumes at `done`. The explicit
    // offset makes the descriptor's own position, moved by earlier reads, irrelevant.
    const ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    done += static_cast<size_t>(put);
  }
  return 0;
}

// Drawn fresh for each file from the system's randomness: a replacement is rare, and no generator
// state is shared between the threads that write files.
std::string scratchSuffix() {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::string suffix(6, 'x');
  for (char& letter : suffix) letter = letters[random() % (sizeof letters - 1)];
  return suffix;
}

}  // namespace

int replaceFile(int directory, const std::string& name, const std::string& bytes,
                std::optional<mode_t> permissions) {
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = "." + name + "." + scratchSuffix();
    fd = openat(directory, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Only a name already taken is worth another draw; O_EXCL guarantees that an existing file is
    // never opened here.
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  int error = 0;
  // fchmod ignores the umask, unlike the mode given to openat; the mask drops the file type bits
  // of an st_mode.
  if (permissions && fchmod(fd, *permissions & 07777) != 0) error = errno;
  if (!error) error = writeAll(fd, bytes, 0);
  // Must precede the rename, or a crash could leave the name on a file whose contents never
  // reached the disk.
  if (!error && fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && renameat(directory, temporary.c_str(), directory, name.c_str()) != 0) error = errno;
  if (error) unlinkat(directory, temporary.c_str(), 0);
  return error;
}

int rewriteFile(int fd, const std::string& bytes) {
  if (const int error = writeAll(fd, bytes, 0)) return error;
  // Cuts off the old tail: 700 bytes written over 900 would otherwise leave the last 200 behind.
  if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
  if (fsync(fd) != 0) return errno;
  return 0;
}

MergeLock::MergeLock(int directory, std::string name, std::chrono::milliseconds wait)
    : directory_(directory), name_(std::move(name)) {
  // One deadline covers every round, including those that start over on a new lock file.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Read-only is enough for flock, and opens a lock file another user made in a shared
    // directory; O_NONBLOCK opens a FIFO at once, so that it can be refused.
    const int fd = openat(directory_, name_.c_str(),
                          O_RDONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
      failure_ = errno == ELOOP    ? "it is a symbolic link"
                 : errno == EISDIR ? "it is not a regular file"
                                   : std::strerror(errno);
      return;
    }
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      failure_ = S_ISREG(opened.st_mode) ? std::strerror(errno) : "it is not a regular file";
      ::close(fd);
      return;
    }
    // flock has no timeout, so it is polled every 10 ms; even a zero `wait` gets one try.
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        failure_ = std::strerror(errno);
        ::close(fd);
        return;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        failure_ = "another copy of the game holds it";
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The holder before removes the name as it lets go: a lock taken on a file that no longer
    // has the name locks nothing, and is taken again on the new one.
    struct stat named {};
    // A missing name also fails this test, and the next round's O_CREAT makes the file anew.
    if (fstatat(directory_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

MergeLock::~MergeLock() {
  // Without the lock the name must stay, since it may be a live holder's.
  if (fd_ < 0) return;
  // Removed while still held, so that no copy can lock the old file after it is gone.
  unlinkat(directory_, name_.c_str(), 0);
  ::close(fd_);
}
