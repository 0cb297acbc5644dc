// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The profile file kept in Qt's settings INI format, through its one owner.
//
// Qt's settings store reads and writes its file by a path made from text, and waits without a
// limit for a lock file of its own beside it: a FIFO or a directory at that name would hang the
// game, and a directory name that is not valid text would be lost on the way. So it never
// touches the player's directory. Each opening reads the profile's bytes by name from the
// directory opened once, into a private copy for the store to parse; each write changes one
// copy made from the file as it is at that moment, under the merge lock, and puts the copy's
// bytes back whole (a new file renamed over the old). Another copy's records are kept, a crash
// mid-write leaves the old or the new file, and a failed write says why from the call that
// failed. Values the store cannot parse are read as missing; those it can parse are written back
// unchanged, so a damaged Settings value never costs the High Scores.
#include "shell/profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/game_window.h"
#include "platform/sync.h"
#include "screens/profile_store.h"
#include "shell/profile_files.h"
#include "sound/settings.h"
#include "world/world.h"

namespace {

QString keyPath(const char* key) {
  return QString::fromLatin1(profileApplication) + '/' + QString::fromLatin1(key);
}

// Where the private copies go: $TMPDIR when its name survives the trip through text that the
// settings store takes it on, else /tmp.
std::string copiesDirectory() {
  const char* named = std::getenv("TMPDIR");
  if (named && named[0] == '/') {
    const QByteArray bytes(named);
    if (QFile::encodeName(QFile::decodeName(bytes)) == bytes) return named;
  }
  return "/tmp";
}

}  // namespace

// A private copy of the profile's bytes for the settings store: a directory of our own, made
// fresh (mkdtemp, 0700), which no one else can put a file into.
class ProfileCopy {
 public:
  // Nothing, with `error` set, when the copy cannot be made.
  // A $TMPDIR that is gone or full is no reason to lose the profile while /tmp serves, nor /tmp
  // while the profile's own directory does.
  static std::unique_ptr<ProfileCopy> make(const std::string& bytes, int& error,
                                           const std::string& profileDirectory) {
    error = 0;
    for (const std::string& place : {copiesDirectory(), std::string("/tmp"), profileDirectory}) {
      std::unique_ptr<ProfileCopy> copy = makeIn(place, bytes, error);
      if (copy) return copy;
    }
    return nullptr;
  }
  static std::unique_ptr<ProfileCopy> makeIn(const std::string& place, const std::string& bytes, int& error) {
    std::string directory = place + "/tibbon-XXXXXX";
    if (!mkdtemp(directory.data())) {
      error = errno;
      return nullptr;
    }
    auto copy = std::make_unique<ProfileCopy>(std::move(directory));
    const int fd = ::open(copy->file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      error = errno;
      return nullptr;
    }
    error = rewriteFile(fd, bytes);
    ::close(fd);
    if (error) return nullptr;
    copy->settings_ = std::make_unique<QSettings>(QFile::decodeName(QByteArray::fromStdString(copy->file_)),
                                                  QSettings::IniFormat);
    return copy;
  }
  ~ProfileCopy() {
    settings_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  explicit ProfileCopy(std::string directory)
      : directory_(std::move(directory)), file_(directory_ + "/TIBBON.INI") {}
  ProfileCopy(const ProfileCopy&) = delete;
  ProfileCopy& operator=(const ProfileCopy&) = delete;

  QSettings& settings() { return *settings_; }
  // The copy's bytes as the store wrote them.
  std::optional<std::string> bytes() const {
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> read = readWhole(fd, profileSizeLimit);
    const int error = errno;
    ::close(fd);
    errno = error;
    return read;
  }

 private:
  std::string directory_;
  std::string file_;
  std::unique_ptr<QSettings> settings_;
};

namespace {

std::string homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* account = getpwuid(getuid())) return account->pw_dir;
  return "/";
}

}  // namespace

std::string profileDirectory(ProfilePlace place) {
  if (place == ProfilePlace::StartUpDirectory) {
    std::string directory(4096, '\0');
    while (!getcwd(directory.data(), directory.size())) {
      // A directory removed since the start cannot be named; "." still opens it.
      if (errno != ERANGE) return ".";
      directory.resize(directory.size() * 2);
    }
    directory.resize(std::strlen(directory.c_str()));
    return directory;
  }
  // As the XDG base directories ask: $XDG_DATA_HOME when it is an absolute path, else
  // ~/.local/share. Read as bytes, like every other part of the path.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const std::string base =
      dataHome && dataHome[0] == '/' ? std::string(dataHome) : homeDirectory() + "/.local/share";
  std::string directory = base + "/tibbon";
  std::error_code error;  // a directory that cannot be made shows when the profile is opened
  std::filesystem::create_directories(base, error);
  // Made for the player alone; one that is there already is judged when it is opened.
  if (mkdir(directory.c_str(), 0700) == 0) chmod(directory.c_str(), 0700);
  return directory;
}

Profile::Profile(std::string path) { setPath(std::move(path)); }

Profile::~Profile() {
  file_.reset();
  merging_.reset();
  closeDirectory();
}

void Profile::closeDirectory() {
  if (directoryFd_ >= 0) ::close(directoryFd_);
  directoryFd_ = -1;
}

void Profile::setPath(std::string path) {
  std::lock_guard guard(lock_);
  if (path == path_ && !path_.empty()) return;
  file_.reset();
  merging_.reset();
  mergeDepth_ = 0;
  closeDirectory();
  openCount_ = 0;
  refusalShown_ = false;
  unwritableShown_ = false;
  unreadable_ = false;
  lastFailure_.clear();
  path_ = std::move(path);
  const size_t slash = path_.rfind('/');
  directory_ = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::string Profile::path() const {
  std::lock_guard guard(lock_);
  return path_;
}

bool Profile::open() {
  std::lock_guard guard(lock_);
  if (!file_ && !openLocked()) return false;
  ++openCount_;
  return true;
}

// The directory is opened once and kept: every later name is looked up in it, whatever its
// name's bytes, and even when it is renamed meanwhile.
bool Profile::openDirectory() {
  if (directoryFd_ >= 0) return true;
  const int fd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    openError_ = errno;
    reportUnwritable(openError_);
    return false;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    openError_ = errno;
    ::close(fd);
    reportUnwritable(openError_);
    return false;
  }
  // Only a directory its group can write to needs the group looked up: that walks the whole
  // account database.
  const std::optional<gid_t> privateGroup =
      (info.st_mode & S_IWGRP) ? privateGroupOf(geteuid()) : std::optional<gid_t>();
  const DirectoryVerdict verdict =
      judgeProfileDirectory({info.st_uid, info.st_gid, info.st_mode}, geteuid(), privateGroup);
  if (verdict.fault) {
    ::close(fd);
    openError_ = EPERM;
    if (!unwritableShown_) {
      unwritableShown_ = true;
      std::fprintf(stderr,
                   "tibbon: %s is not the player's own directory (%s); no settings or high scores are read "
                   "or stored there\n",
                   directory_.c_str(), verdict.fault);
    }
    return false;
  }
  shared_ = verdict.shared;
  directoryFd_ = fd;
  return true;
}

// Reads the file as it is now into a fresh private copy for the settings store.
bool Profile::load() {
  ProfileFile found =
      openProfileFile(directoryFd_, name_.c_str(), O_RDONLY, geteuid(), shared_, profileSizeLimit);
  if (found.refusal) {
    refuse(found.refusal);
    return false;
  }
  if (found.error) {
    openError_ = found.error;
    return false;
  }
  std::string bytes;
  if (!found.missing) {
    std::optional<std::string> read = readWhole(found.fd, profileSizeLimit);
    if (!read) {
      openError_ = errno;
      if (openError_ == EFBIG) refuse("it is larger than a profile can be");
      return false;
    }
    bytes = std::move(*read);
  }
  int error = 0;
  std::unique_ptr<ProfileCopy> copy = ProfileCopy::make(bytes, error, directory_);
  if (!copy) {
    openError_ = error;
    return false;
  }
  // An empty file is a profile not written yet; any other text must have the game's group. A
  // file whose text is damaged in places is still a profile while it holds the game's records.
  if (!bytes.empty() && !copy->settings().childGroups().contains(QString::fromLatin1(profileApplication))) {
    refuse("it holds no record of the game");
    return false;
  }
  fileExists_ = !found.missing;
  fileLinked_ = found.linked;
  fileMode_ = found.info.st_mode;
  file_ = std::move(copy);
  return true;
}

bool Profile::openLocked() {
  refused_ = false;
  if (!openDirectory()) return false;
  if (!load()) return false;
  openCount_ = 0;
  return true;
}

void Profile::refuse(const char* why) {
  refused_ = true;
  if (refusalShown_) return;
  refusalShown_ = true;
  std::fprintf(stderr, "tibbon: %s is not a Tibbon profile (%s); it is neither read nor written\n",
               path_.c_str(), why);
}

void Profile::reportUnwritable(int error) {
  lastFailure_ = "cannot write " + path_ + ": " + std::strerror(error);
  if (unwritableShown_) return;
  unwritableShown_ = true;
  std::fprintf(stderr, "tibbon: cannot write %s: %s\n", path_.c_str(), std::strerror(error));
}

// A save that cannot open a profile which is a profile (not one refused above) could not write it.
bool Profile::openToWrite() {
  if (unreadable_) return false;
  if (open()) return true;
  if (!refused_) reportUnwritable(openError_);
  return false;
}

// Taken once for a whole insert or save: flock locks belong to an open file, and a second
// opening by the same process would wait for the first.
bool Profile::lockMerge(const char* what) {
  if (mergeDepth_ > 0) {
    ++mergeDepth_;
    return true;
  }
  auto lock = std::make_unique<MergeLock>(directoryFd_, name_ + ".merge.lock",
                                          std::chrono::milliseconds(mergeLockWaitMs));
  if (!lock->held()) {
    lastFailure_ = "cannot lock " + directory_ + "/" + name_ + ".merge.lock (" + lock->failure() + ")";
    std::fprintf(stderr, "tibbon: cannot lock %s/%s.merge.lock (%s), so %s not stored\n", directory_.c_str(),
                 name_.c_str(), lock->failure().c_str(), what);
    return false;
  }
  merging_ = std::move(lock);
  mergeDepth_ = 1;
  return true;
}

void Profile::unlockMerge() {
  if (mergeDepth_ > 0 && --mergeDepth_ == 0) merging_.reset();
}

// The opening may be older than another copy's last write, so the file is read again once the
// lock is held.
Profile::MergeHold::MergeHold(Profile& profile, const char* what)
    : profile_(profile), locked_(profile.lockMerge(what)) {
  if (!locked_) return;
  loaded_ = profile.load();
  if (!loaded_ && !profile.refused_) profile.reportUnwritable(profile.openError_);
}

Profile::MergeHold::~MergeHold() {
  if (locked_) profile_.unlockMerge();
}

void Profile::close() {
  std::lock_guard guard(lock_);
  if (!file_) return;
  if (openCount_ > 0 && --openCount_ > 0) return;
  openCount_ = 0;
  file_.reset();
}

bool Profile::isOpen() const {
  std::lock_guard guard(lock_);
  return file_ != nullptr;
}

bool Profile::readRecord(const char* key, std::span<uint8_t> record) {
  std::lock_guard guard(lock_);
  if (!file_) return false;
  QVariant value = file_->settings().value(keyPath(key));
  if (value.typeId() != QMetaType::QByteArray) return false;
  QByteArray bytes = value.toByteArray();
  if (static_cast<size_t>(bytes.size()) < record.size()) return false;
  std::memcpy(record.data(), bytes.constData(), record.size());
  return true;
}

bool Profile::writeRecord(const char* key, std::span<const uint8_t> record) {
  return store({{key, record}}, "the record is");
}

// Under the merge lock: the file as it is now (another copy may have written since it was read
// here), the records changed in it, and the whole put back.
bool Profile::store(std::initializer_list<Record> records, const char* what) {
  std::lock_guard guard(lock_);
  if (!file_ || unreadable_) return false;
  const MergeHold hold(*this, what);
  if (!hold) return false;
  for (const Record& record : records)
    file_->settings().setValue(keyPath(record.key),
                               QByteArray(reinterpret_cast<const char*>(record.bytes.data()),
                                          static_cast<qsizetype>(record.bytes.size())));
  file_->settings().sync();
  std::optional<std::string> bytes = file_->bytes();
  if (file_->settings().status() == QSettings::AccessError || !bytes) {
    reportUnwritable(bytes ? EIO : errno);
    return false;
  }
  int error = 0;
  if (fileLinked_) {
    ProfileFile target =
        openProfileFile(directoryFd_, name_.c_str(), O_WRONLY, geteuid(), shared_, profileSizeLimit);
    error = target.fd >= 0 ? rewriteFile(target.fd, *bytes) : target.error ? target.error : EPERM;
  } else {
    // The settings store would not replace a file the player may not write; neither do we.
    if (fileExists_ && faccessat(directoryFd_, name_.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
      error = errno;
    else
      error = replaceFile(directoryFd_, name_, *bytes,
                          fileExists_ ? std::optional<mode_t>(fileMode_) : std::nullopt);
  }
  if (error) {
    reportUnwritable(error);
    return false;
  }
  fileExists_ = true;
  return true;
}

void Profile::readRecords(Settings& record, std::span<uint8_t, highScoreRecordSize> highScores,
                          bool* fullScreen) {
  std::lock_guard guard(lock_);
  if (fullScreen) *fullScreen = false;
  if (!open()) {
    // A file that is no profile holds no records of the game: the defaults, as without a file.
    if (refused_) {
      record = Settings{};
      record.volume = 70;
      std::fill(highScores.begin(), highScores.end(), 0);
    } else if (!std::exchange(unreadable_, true) && !std::exchange(unwritableShown_, true)) {
      // One line for the run: a directory that cannot be had has said so already.
      std::fprintf(stderr,
                   "tibbon: cannot read %s (%s); this run goes on without saving settings or high scores\n",
                   path_.c_str(), std::strerror(openError_));
    }
    return;
  }
  auto settingsBytes = std::span(reinterpret_cast<uint8_t*>(&record), sizeof record);
  if (!readRecord(settingsKey, settingsBytes)) {
    record = Settings{};
    record.volume = 70;
  }
  if (!readRecord(highScoresKey, highScores)) std::fill(highScores.begin(), highScores.end(), 0);
  std::array<uint8_t, 1> fullScreenRecord{};
  if (fullScreen) *fullScreen = readRecord(fullScreenKey, fullScreenRecord) && fullScreenRecord[0] == 1;
  close();
}

bool Profile::saveSettings(const Settings& record, bool fullScreen) {
  std::lock_guard guard(lock_);
  if (!openToWrite()) return false;
  const std::array<uint8_t, 1> fullScreenRecord{static_cast<uint8_t>(fullScreen ? 1 : 0)};
  const bool written =
      store({{settingsKey, std::span(reinterpret_cast<const uint8_t*>(&record), sizeof record)},
             {fullScreenKey, fullScreenRecord}},
            "the settings are");
  close();
  return written;
}

std::optional<HighScoreTable> Profile::insertHighScore(const HighScoreEntry& entry) {
  std::lock_guard guard(lock_);
  if (!openToWrite()) return std::nullopt;
  // Held from the read to the write, so that no copy's score overwrites another's.
  const MergeHold hold(*this, "the high score is");
  if (!hold) {
    close();
    return std::nullopt;
  }
  HighScoreRecord record{};
  HighScoreTable table = readRecord(highScoresKey, record) ? highScoreTableOf(record) : HighScoreTable{};
  std::optional<HighScoreTable> stored = table;
  if (rankHighScore(table, entry)) {
    stored = table;
    if (!store({{highScoresKey, highScoreRecordOf(table)}}, "the high score is")) stored.reset();
  }
  close();
  return stored;
}

bool Profile::neverWritten() const {
  std::lock_guard guard(lock_);
  return refused_ || unreadable_;
}

std::string Profile::lastFailure() const {
  std::lock_guard guard(lock_);
  return lastFailure_;
}

GameProfile::GameProfile(World& world, Settings& settings, bool& fullScreenChosen,
                         std::function<bool()> programEnding)
    : world_(world),
      settings_(settings),
      fullScreenChosen_(fullScreenChosen),
      programEnding_(std::move(programEnding)) {}

GameProfile::~GameProfile() { releaseProfileStore(world_, this); }

void GameProfile::formPath(const std::string& directory) {
  std::string path = directory;
  if (path.empty() || path.back() != '/') path += '/';
  path += "TIBBON.INI";
  profile_.setPath(std::move(path));
}

HighScoreRecord GameProfile::read() {
  HighScoreRecord record{};
  profile_.readRecords(settings_, record, &fullScreenChosen_);
  world_.highScores = highScoreTableOf(record);
  return record;
}

std::optional<HighScoreTable> GameProfile::flushPendingLocked() {
  std::optional<HighScoreTable> stored;
  while (!pending_.empty()) {
    std::optional<HighScoreTable> table = profile_.insertHighScore(pending_.front());
    if (!table) break;
    stored = table;
    pending_.erase(pending_.begin());
  }
  return stored;
}

void GameProfile::save(int32_t windowX, int32_t windowY) {
  settings_.windowX = windowX;
  settings_.windowY = windowY;
  settings_.saveMark[0] = 1;
  settings_.saveMark[1] = 0;
  settings_.saveMark[2] = 32;
  profile_.saveSettings(settings_, fullScreenChosen_);
  std::optional<HighScoreTable> stored;
  {
    std::lock_guard guard(pendingLock_);
    if (!pending_.empty()) stored = flushPendingLocked();
  }
  if (stored) {
    // The game thread reads the table on its screens; not had at once (the thread is in a long
    // tick, or gone), the table on screen waits for the next start.
    const GameLock lock(world_.gameMutex, GameLock::shotLimit);
    if (lock) world_.highScores = *stored;
  }
}

std::optional<HighScoreTable> GameProfile::insertHighScore(const HighScoreEntry& entry) {
  bool tell = false;
  {
    std::lock_guard guard(pendingLock_);
    pending_.push_back(entry);
    if (std::optional<HighScoreTable> stored = flushPendingLocked()) return stored;
    // A file that this run never writes keeps the score in this run's table, as it said.
    if (profile_.neverWritten()) {
      pending_.clear();
      failureTold_ = false;
      return std::nullopt;
    }
    // Not stored, so not shown as kept: the table stays as stored, and the entry waits for the
    // next save. A program on its way out shows no box that would hold it up (or that a gone
    // display could not show); the standard error has the reason.
    tell = !programEnding_() && !std::exchange(failureTold_, true);
  }
  if (tell)
    world_.window().showError("Your high score could not be saved: " + profile_.lastFailure() +
                              ".\n\nThe game tries again when a setting changes and when it ends.");
  return world_.highScores;
}

void GameProfile::useForHighScores() {
  {
    std::lock_guard guard(pendingLock_);
    pending_.clear();
    failureTold_ = false;
  }
  setProfileStore(world_, this);
}
