// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The profile file kept with Qt's settings store in INI format, through its one owner.
//
// QSettings rewrites the whole file at each sync into a temporary file in the same directory and
// renames it over the old one (QSaveFile), under a lock file, so a crash mid-write leaves either
// the old or the new file. It re-reads a file that changed since it last looked and writes back
// only the keys changed here, so the Settings save at exit keeps another copy's High Scores.
// Values it cannot parse are read as missing; the values it can parse are written back
// unchanged, so a damaged Settings value never costs the High Scores.
#include "shell/profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "screens/profile_store.h"
#include "sound/settings.h"

std::array<uint8_t, highScoreRecordSize> highScoreRecord{};
std::string profilePath;
ProfilePlace profilePlace = ProfilePlace::StartUpDirectory;
bool fullScreenChosen = false;

namespace {

// Another copy of the game holds the merge lock only while it reads and writes a small file.
constexpr int mergeLockWaitMs = 2000;

QString keyPath(const char* key) {
  return QString::fromLatin1(profileApplication) + '/' + QString::fromLatin1(key);
}

// What lies at the profile's path, found with stat, not open: opening a FIFO would wait for a
// writer for good. A link is followed, so a profile kept elsewhere and linked here still serves.
struct FoundFile {
  bool exists = false;
  bool empty = false;
  const char* refusal = nullptr;  // why it is no profile to open
};

FoundFile look(const std::string& path) {
  struct stat info {};
  FoundFile found;
  if (stat(path.c_str(), &info) != 0) return found;
  found.exists = true;
  found.empty = info.st_size == 0;
  if (!S_ISREG(info.st_mode))
    found.refusal = "it is not a regular file";
  else if (info.st_size > profileSizeLimit)
    found.refusal = "it is larger than a profile can be";
  return found;
}

// QSettings only says that it could not write; the reason is found by trying what it tried:
// writing the file, or making a new file beside it.
std::string whyNotWritable(const std::string& file) {
  if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0) return std::strerror(errno);
  const std::string directory = std::filesystem::path(file).parent_path().string();
  std::string probe = directory + "/.TIBBON.INI.XXXXXX";
  const int fd = mkstemp(probe.data());
  if (fd < 0) return std::strerror(errno);
  close(fd);
  unlink(probe.c_str());
  return "the file could not be saved";
}

}  // namespace

std::string profileDirectory(ProfilePlace place) {
  if (place == ProfilePlace::StartUpDirectory) return QDir::currentPath().toStdString();
  // Qt reads XDG_DATA_HOME and falls back to ~/.local/share as the XDG base directories ask.
  const std::string directory =
      QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).toStdString() +
      "/tibbon";
  std::error_code error;  // a directory that cannot be made shows when the profile is written
  if (std::filesystem::create_directories(directory, error))
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
  return directory;
}

void formProfilePath(const std::string& directory) {
  profilePath = directory;
  if (profilePath.empty() || profilePath.back() != '/') profilePath += '/';
  profilePath += "TIBBON.INI";
  gameProfile().setPath(profilePath);
}

Profile::Profile(std::string path) : path_(std::move(path)) {}

Profile::~Profile() = default;

void Profile::setPath(std::string path) {
  std::lock_guard guard(lock_);
  if (path == path_) return;
  file_.reset();
  openCount_ = 0;
  refusalShown_ = false;
  unwritableShown_ = false;
  path_ = std::move(path);
}

bool Profile::open() {
  std::lock_guard guard(lock_);
  if (!file_ && !openLocked()) return false;
  ++openCount_;
  return true;
}

bool Profile::openLocked() {
  refused_ = false;
  const FoundFile found = look(path_);
  if (found.refusal) {
    refuse(found.refusal);
    return false;
  }
  auto opened = std::make_unique<QSettings>(QString::fromStdString(path_), QSettings::IniFormat);
  // A file that exists but cannot be read is a profile that cannot be opened; a file whose
  // text is damaged in places is still a profile while it holds the game's records.
  if (opened->status() == QSettings::AccessError) return false;
  // An empty file is a profile not written yet; any other text must have the game's group.
  if (found.exists && !found.empty &&
      !opened->childGroups().contains(QString::fromLatin1(profileApplication))) {
    refuse("it holds no record of the game");
    return false;
  }
  file_ = std::move(opened);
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

void Profile::reportUnwritable() {
  if (unwritableShown_) return;
  unwritableShown_ = true;
  std::fprintf(stderr, "tibbon: cannot write %s: %s\n", path_.c_str(), whyNotWritable(path_).c_str());
}

// A save that cannot open a profile which is a profile (not one refused above) could not write it.
bool Profile::openToWrite() {
  if (open()) return true;
  if (!refused_) reportUnwritable();
  return false;
}

void Profile::close() {
  std::lock_guard guard(lock_);
  if (!file_) return;
  if (openCount_ > 0 && --openCount_ > 0) return;
  openCount_ = 0;
  file_.reset();  // writes any change back
}

bool Profile::isOpen() const {
  std::lock_guard guard(lock_);
  return file_ != nullptr;
}

bool Profile::readRecord(const char* key, std::span<uint8_t> record) {
  std::lock_guard guard(lock_);
  if (!file_) return false;
  QVariant value = file_->value(keyPath(key));
  if (value.typeId() != QMetaType::QByteArray) return false;
  QByteArray bytes = value.toByteArray();
  if (static_cast<size_t>(bytes.size()) < record.size()) return false;
  std::memcpy(record.data(), bytes.constData(), record.size());
  return true;
}

bool Profile::writeRecord(const char* key, std::span<const uint8_t> record) {
  std::lock_guard guard(lock_);
  if (!file_) return false;
  file_->setValue(keyPath(key), QByteArray(reinterpret_cast<const char*>(record.data()),
                                           static_cast<qsizetype>(record.size())));
  file_->sync();
  if (file_->status() == QSettings::NoError) return true;
  reportUnwritable();
  return false;
}

void Profile::readRecords(Settings& settings, std::span<uint8_t, highScoreRecordSize> highScores,
                          bool* fullScreen) {
  std::lock_guard guard(lock_);
  if (fullScreen) *fullScreen = false;
  if (!open()) {
    // A file that is no profile holds no records of the game: the defaults, as without a file.
    if (refused_) {
      settings = Settings{};
      settings.volume = 70;
      std::fill(highScores.begin(), highScores.end(), 0);
    }
    return;
  }
  auto settingsBytes = std::span(reinterpret_cast<uint8_t*>(&settings), sizeof settings);
  if (!readRecord(settingsKey, settingsBytes)) {
    settings = Settings{};
    settings.volume = 70;
  }
  if (!readRecord(highScoresKey, highScores)) std::fill(highScores.begin(), highScores.end(), 0);
  std::array<uint8_t, 1> fullScreenRecord{};
  if (fullScreen) *fullScreen = readRecord(fullScreenKey, fullScreenRecord) && fullScreenRecord[0] == 1;
  close();
}

bool Profile::saveSettings(const Settings& settings, bool fullScreen) {
  std::lock_guard guard(lock_);
  if (!openToWrite()) return false;
  const std::array<uint8_t, 1> fullScreenRecord{static_cast<uint8_t>(fullScreen ? 1 : 0)};
  const bool written =
      writeRecord(settingsKey, std::span(reinterpret_cast<const uint8_t*>(&settings), sizeof settings)) &&
      writeRecord(fullScreenKey, fullScreenRecord);
  close();
  return written;
}

std::optional<HighScoreTable> Profile::insertHighScore(const HighScoreEntry& entry) {
  std::lock_guard guard(lock_);
  // Beside the file, not QSettings' own lock file, which its sync takes inside this one. Without
  // the lock the entry is still stored; only a copy storing at that very moment could lose its.
  QLockFile merging(QString::fromStdString(path_) + QStringLiteral(".merge.lock"));
  merging.tryLock(mergeLockWaitMs);
  if (!openToWrite()) return std::nullopt;
  file_->sync();  // an opening still in use may have read the file before the other copy wrote
  HighScoreRecord record{};
  HighScoreTable table = readRecord(highScoresKey, record) ? highScoreTableOf(record) : HighScoreTable{};
  if (rankHighScore(table, entry)) writeRecord(highScoresKey, highScoreRecordOf(table));
  close();
  return table;
}

Profile& gameProfile() {
  static Profile profile;
  return profile;
}

bool openProfile() { return gameProfile().open(); }
void closeProfile() { gameProfile().close(); }
bool profileIsOpen() { return gameProfile().isOpen(); }

void readProfile() {
  gameProfile().readRecords(settings, highScoreRecord, &fullScreenChosen);
  highScoreTable = highScoreTableOf(highScoreRecord);
}

void saveSettings(int32_t windowX, int32_t windowY) {
  settings.windowX = windowX;
  settings.windowY = windowY;
  settings.saveMark[0] = 1;
  settings.saveMark[1] = 0;
  settings.saveMark[2] = 32;
  gameProfile().saveSettings(settings, fullScreenChosen);
}

namespace {

class ProfileFileStore final : public ProfileStore {
 public:
  std::optional<HighScoreTable> insertHighScore(const HighScoreEntry& entry) override {
    return gameProfile().insertHighScore(entry);
  }
};

ProfileFileStore profileFileStore;

}  // namespace

void useProfileForHighScores() { setProfileStore(&profileFileStore); }
