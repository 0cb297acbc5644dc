// The profile file kept with Qt's settings store in INI format.
//
// QSettings rewrites the whole file at each sync into a temporary file in the same directory and
// renames it over the old one (QSaveFile), under a lock file, so a crash mid-write leaves either
// the old or the new file. Values it cannot parse are read as missing; the values it can parse
// are written back unchanged, so a damaged Settings value never costs the High Scores.
#include "shell/profile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/settings.h"
#include "screens/profile_store.h"

std::array<uint8_t, highScoreRecordSize> highScoreRecord{};
std::string profilePath;
ProfilePlace profilePlace = ProfilePlace::StartUpDirectory;

namespace {

std::unique_ptr<QSettings> profile;
int openCount = 0;
std::string reportedUnwritable;  // the path already named on the standard error

QString keyPath(const char* key) {
  return QString::fromLatin1(profileApplication) + '/' + QString::fromLatin1(key);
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

void reportUnwritableProfile() {
  if (reportedUnwritable == profilePath) return;
  reportedUnwritable = profilePath;
  std::fprintf(stderr, "tibbon: cannot write %s: %s\n", profilePath.c_str(),
               whyNotWritable(profilePath).c_str());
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
}

bool openProfile() {
  if (!profile) {
    auto opened = std::make_unique<QSettings>(QString::fromStdString(profilePath), QSettings::IniFormat);
    // A file that exists but cannot be read is a profile that cannot be opened; a file whose
    // text is damaged is still opened, and its unreadable values count as missing.
    if (opened->status() == QSettings::AccessError) return false;
    profile = std::move(opened);
    openCount = 0;
  }
  ++openCount;
  return true;
}

void closeProfile() {
  if (!profile) return;
  if (openCount > 0 && --openCount > 0) return;
  openCount = 0;
  profile.reset();  // writes any change back
}

bool profileIsOpen() { return profile != nullptr; }

bool readProfileRecord(const char* key, std::span<uint8_t> record) {
  if (!profile) return false;
  QVariant value = profile->value(keyPath(key));
  if (value.typeId() != QMetaType::QByteArray) return false;
  QByteArray bytes = value.toByteArray();
  if (static_cast<size_t>(bytes.size()) < record.size()) return false;
  std::memcpy(record.data(), bytes.constData(), record.size());
  return true;
}

void writeProfileRecord(const char* key, std::span<const uint8_t> record) {
  if (!profile) return;
  profile->setValue(keyPath(key), QByteArray(reinterpret_cast<const char*>(record.data()),
                                             static_cast<qsizetype>(record.size())));
  profile->sync();
  if (profile->status() == QSettings::AccessError) reportUnwritableProfile();
}

void readProfile() {
  if (!openProfile()) return;
  auto settingsBytes = std::span(reinterpret_cast<uint8_t*>(&settings), sizeof settings);
  if (!readProfileRecord(settingsKey, settingsBytes)) {
    settings = Settings{};
    settings.volume = 70;
  }
  if (!readProfileRecord(highScoresKey, highScoreRecord)) highScoreRecord.fill(0);
  closeProfile();
  highScoreTable = highScoreTableOf(highScoreRecord);
}

void saveSettings(int32_t windowX, int32_t windowY) {
  if (!openProfile()) {
    reportUnwritableProfile();
    return;
  }
  settings.windowX = windowX;
  settings.windowY = windowY;
  settings.saveMark[0] = 1;
  settings.saveMark[1] = 0;
  settings.saveMark[2] = 32;
  writeProfileRecord(settingsKey, std::span(reinterpret_cast<const uint8_t*>(&settings), sizeof settings));
  closeProfile();
}

namespace {

// A failed open or write is not reported: the table stays in memory for the run.
class ProfileFileStore final : public ProfileStore {
 public:
  bool writeHighScores(const HighScoreTable& table) override {
    if (!openProfile()) {
      reportUnwritableProfile();
      return false;
    }
    highScoreRecord = highScoreRecordOf(table);
    writeProfileRecord(highScoresKey, highScoreRecord);
    closeProfile();
    return true;
  }
};

ProfileFileStore profileFileStore;

}  // namespace

void useProfileForHighScores() { setProfileStore(&profileFileStore); }
