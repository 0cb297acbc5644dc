// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The profile file TIBBON.INI: its one owner, the counted opening, and the two records it keeps.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "screens/high_score_table.h"
#include "screens/profile_store.h"
#include "shell/full_screen.h"

class World;

struct Settings;
class MergeLock;
class ProfileCopy;

inline constexpr const char* profileApplication = "Tibbon by Quenmar";
inline constexpr const char* settingsKey = "Settings";
inline constexpr const char* highScoresKey = "High Scores";
// A profile holds two short records; a larger file at its path is something else.
inline constexpr std::int64_t profileSizeLimit = 64 * 1024;
// Beside the two records: one byte, 1 when the game was left full screen.
inline constexpr const char* fullScreenKey = "Full Screen";

// Where the profile file lies: in the directory current at start-up, or, for the packaged menu
// entry, in the user's data directory, so that a game started from a menu never writes into
// the home directory or a read-only one.
enum class ProfilePlace { StartUpDirectory, UserData };
// The directory of the profile file for `place`, as bytes: the current directory, or
// $XDG_DATA_HOME/tibbon (by default ~/.local/share/tibbon), made 0700 when missing.
std::string profileDirectory(ProfilePlace place);

// The one owner of a profile file. The user-interface thread (start-up, the save at exit) and the
// game thread (a new high score) both reach the file only through it, one at a time. It uses a
// directory only when it is the player's (judgeProfileDirectory), opens the file only when it is
// a regular file or missing, and leaves a file that is not a profile (not regular, over the size
// limit, a link to another user's file, or holding no record of the game) unread and unwritten,
// saying so once on standard error. Every write takes the merge lock beside the file, re-reads
// the file as it is then and replaces it whole; no wait on a file is longer than the lock's.
class Profile {
 public:
  explicit Profile(std::string path = {});
  ~Profile();
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  void setPath(std::string path);
  std::string path() const;

  // Counted opening: true when the file is open (the first opening opens it).
  bool open();
  void close();
  bool isOpen() const;

  // Reads one named value of the open profile into `record`: true only when the stored value
  // has at least the record's size (a longer one gives its leading bytes).
  bool readRecord(const char* key, std::span<uint8_t> record);
  // Writes one named value at once; true when the file took it.
  bool writeRecord(const char* key, std::span<const uint8_t> record);

  // How long a write waits for another copy of the game to let go of the merge lock.
  static constexpr int mergeLockWaitMs = 1000;

  // Start-up: both records with their defaults (missing or short Settings: zeros and volume 70;
  // missing or short High Scores: zeros), also when the file is no profile. A profile that
  // cannot be opened leaves both as they are. With `fullScreen`, also the full-screen choice
  // (false unless the profile holds it).
  void readRecords(Settings& record, std::span<uint8_t, highScoreRecordSize> highScores,
                   bool* fullScreen = nullptr);
  // Writes the Settings record and the full-screen choice; the last copy of the game to save
  // wins. True when written.
  bool saveSettings(const Settings& record, bool fullScreen = false);
  // Re-reads the stored table under the merge lock that other copies of the game take too, ranks
  // `entry` into it and writes it back, so that no copy's score overwrites another's. Returns the
  // stored table, or nothing when the profile or its lock cannot be had.
  std::optional<HighScoreTable> insertHighScore(const HighScoreEntry& entry);

  // True when this run never writes the file: it is no profile, or it could not be read at
  // start-up (what it holds is not known, so a write could only put defaults over the player's
  // own records).
  bool neverWritten() const;
  // Why the last write failed and where, in the player's words; empty before any failure.
  std::string lastFailure() const;

 private:
  struct Record {
    const char* key;
    std::span<const uint8_t> bytes;
  };

  bool openLocked();
  bool openDirectory();
  bool load();
  bool store(std::initializer_list<Record> records, const char* what);
  bool lockMerge(const char* what);
  void unlockMerge();
  // The merge lock for a scope, with the file read again under it; false when either failed (and
  // said why).
  class MergeHold {
   public:
    MergeHold(Profile& profile, const char* what);
    ~MergeHold();
    MergeHold(const MergeHold&) = delete;
    MergeHold& operator=(const MergeHold&) = delete;
    explicit operator bool() const { return loaded_; }

   private:
    Profile& profile_;
    bool locked_;
    bool loaded_ = false;
  };
  void refuse(const char* why);
  // Names the file and the reason on the standard error, once for each path: nothing else about
  // the profile is ever reported.
  void reportUnwritable(int error);
  bool openToWrite();
  void closeDirectory();

  mutable std::recursive_mutex lock_;
  std::string path_;
  std::string directory_;  // bytes, as the file system has them
  std::string name_;
  int directoryFd_ = -1;
  bool shared_ = false;  // a sticky directory that others can write to
  std::unique_ptr<ProfileCopy> file_;
  bool fileExists_ = false;
  bool fileLinked_ = false;
  mode_t fileMode_ = 0;
  int openError_ = 0;  // errno of the last opening that failed
  int openCount_ = 0;
  int mergeDepth_ = 0;
  std::unique_ptr<MergeLock> merging_;
  bool refused_ = false;     // the last opening found a file that is no profile
  bool unreadable_ = false;  // the start-up's reading failed: never written in this run
  std::string lastFailure_;
  bool refusalShown_ = false;
  bool unwritableShown_ = false;
};

// The game's profile for a run: the file's owner, and the store through which the game thread
// keeps a new high score at once, holding the scores whose saving failed until a later save
// stores them. Made by the program, which hands it what it needs.
class GameProfile final : public ProfileStore {
 public:
  // Reads into and saves from the run's `settings` and full-screen choice; `programEnding` tells
  // whether the program is on its way out: a failed save then shows no box.
  // The high scores are `world`'s, and it is where a new one is stored from.
  GameProfile(
      World& world, Settings& settings, bool& fullScreenChosen,
      std::function<bool()> programEnding = [] { return false; });
  // No longer the game's store once gone.
  ~GameProfile() override;
  GameProfile(const GameProfile&) = delete;
  GameProfile& operator=(const GameProfile&) = delete;

  Profile& file() { return profile_; }

  // The full path of the profile file is formed once from its directory at start-up.
  void formPath(const std::string& directory);
  std::string path() const { return profile_.path(); }

  // Start-up: reads both records, the Settings and the full-screen choice (missing: a window), and makes the
  // game's high-score table from the stored one. Returns the High Scores record as read, byte for byte (its
  // layout belongs to the high-score table): zeros when the profile could not be opened.
  HighScoreRecord read();
  // From now on a new high score is stored in the profile file at once.
  void useForHighScores();
  // Exit: stores the frame position and the save mark in the settings and writes them, and the
  // full-screen choice beside it. Also stores the high scores whose saving failed before, and
  // shows the run's table with them once they are stored.
  void save(int32_t windowX, int32_t windowY);

  // The game thread's new high score (see ProfileStore).
  std::optional<HighScoreTable> insertHighScore(const HighScoreEntry& entry) override;

 private:
  // The scores not stored yet, oldest first; the stored table, or nothing when the profile took
  // none of them (those not stored stay pending).
  std::optional<HighScoreTable> flushPendingLocked();

  World& world_;
  Profile profile_;
  Settings& settings_;
  bool& fullScreenChosen_;
  std::function<bool()> programEnding_;
  // Reached by the game thread (a new score) and the user-interface thread (a save).
  std::mutex pendingLock_;
  std::vector<HighScoreEntry> pending_;
  // The player hears of a failed save once a run, and not only on the standard error: a game
  // started from a menu has none.
  bool failureTold_ = false;
};
