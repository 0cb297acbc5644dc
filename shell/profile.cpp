// The profile file kept with Qt's settings store in INI format.
//
// QSettings rewrites the whole file at each sync into a temporary file in the same directory and
// renames it over the old one (QSaveFile), under a lock file, so a crash mid-write leaves either
// the old or the new file. Values it cannot parse are read as missing; the values it can parse
// are written back unchanged, so a damaged Settings value never costs the High Scores.
#include "shell/profile.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/profile_store.h"
#include "platform/settings.h"

std::array<uint8_t, highScoreRecordSize> highScoreRecord{};
std::string profilePath;
bool fullScreenChosen = false;

namespace {

std::unique_ptr<QSettings> profile;
int openCount = 0;

QString keyPath(const char* key) {
  return QString::fromLatin1(profileApplication) + '/' + QString::fromLatin1(key);
}

}  // namespace

void formProfilePath(const std::string& startupDirectory) {
  profilePath = startupDirectory;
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
}

void readProfile() {
  if (!openProfile()) return;
  auto settingsBytes = std::span(reinterpret_cast<uint8_t*>(&settings), sizeof settings);
  if (!readProfileRecord(settingsKey, settingsBytes)) {
    settings = Settings{};
    settings.volume = 70;
  }
  if (!readProfileRecord(highScoresKey, highScoreRecord)) highScoreRecord.fill(0);
  std::array<uint8_t, 1> fullScreen{};
  fullScreenChosen = readProfileRecord(fullScreenKey, fullScreen) && fullScreen[0] == 1;
  closeProfile();
  highScoreTable = highScoreTableOf(highScoreRecord);
}

void saveSettings(int32_t windowX, int32_t windowY) {
  if (!openProfile()) return;
  settings.windowX = windowX;
  settings.windowY = windowY;
  settings.saveMark[0] = 1;
  settings.saveMark[1] = 0;
  settings.saveMark[2] = 32;
  writeProfileRecord(settingsKey, std::span(reinterpret_cast<const uint8_t*>(&settings), sizeof settings));
  const std::array<uint8_t, 1> fullScreen{static_cast<uint8_t>(fullScreenChosen ? 1 : 0)};
  writeProfileRecord(fullScreenKey, fullScreen);
  closeProfile();
}

namespace {

// A failed open or write is not reported: the table stays in memory for the run.
class ProfileFileStore final : public ProfileStore {
 public:
  bool writeHighScores(const HighScoreTable& table) override {
    if (!openProfile()) return false;
    highScoreRecord = highScoreRecordOf(table);
    writeProfileRecord(highScoresKey, highScoreRecord);
    closeProfile();
    return true;
  }
};

ProfileFileStore profileFileStore;

}  // namespace

void useProfileForHighScores() { setProfileStore(&profileFileStore); }
