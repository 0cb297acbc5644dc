// The profile file TIBBON.INI: its path, counted opening and closing, and the two records it keeps.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "screens/high_score_table.h"

inline constexpr const char* profileApplication = "Tibbon by Quenmar";
inline constexpr const char* settingsKey = "Settings";
inline constexpr const char* highScoresKey = "High Scores";

// The high-score table as stored, byte for byte; its layout belongs to the high-score table.
extern std::array<uint8_t, highScoreRecordSize> highScoreRecord;

// Where the profile file lies: in the directory current at start-up, or, for the packaged menu
// entry, in the user's data directory, so that a game started from a menu never writes into
// the home directory or a read-only one.
enum class ProfilePlace { StartUpDirectory, UserData };
extern ProfilePlace profilePlace;
// The directory of the profile file for `place`: the current directory, or $XDG_DATA_HOME/tibbon
// (by default ~/.local/share/tibbon), made when missing.
std::string profileDirectory(ProfilePlace place);

// The full path of the profile file, formed once from its directory at start-up.
extern std::string profilePath;
void formProfilePath(const std::string& directory);

// Counted opening: true when the file is open (the first opening opens it at profilePath).
bool openProfile();
void closeProfile();
bool profileIsOpen();

// Reads one named value of the open profile into `record`: true only when the stored value
// has at least the record's size (a longer one gives its leading bytes).
bool readProfileRecord(const char* key, std::span<uint8_t> record);
// Writes one named value at once. A profile that cannot be written is named on the standard
// error with the reason, once a run; nothing else about the profile is ever reported.
void writeProfileRecord(const char* key, std::span<const uint8_t> record);

// Start-up: reads both records with their defaults (missing or short Settings:
// zeros and volume 70; missing or short High Scores: zeros), and makes the game's high-score
// table from the stored one. A profile that cannot be opened leaves both records as they are.
void readProfile();
// From now on a new high score is written to the profile file at once.
void useProfileForHighScores();
// Exit: stores the frame position and the save mark in `settings` and writes it.
void saveSettings(int32_t windowX, int32_t windowY);
