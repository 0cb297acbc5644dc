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
// Beside the two records: one byte, 1 when the game was left full screen.
inline constexpr const char* fullScreenKey = "Full Screen";

// Read at start-up with the records and written at exit with the settings.
extern bool fullScreenChosen;

// The high-score table as stored, byte for byte; its layout belongs to the high-score table.
extern std::array<uint8_t, highScoreRecordSize> highScoreRecord;

// The full path of the profile file, formed once from the directory current at start-up.
extern std::string profilePath;
void formProfilePath(const std::string& startupDirectory);

// Counted opening: true when the file is open (the first opening opens it at profilePath).
bool openProfile();
void closeProfile();
bool profileIsOpen();

// Reads one named value of the open profile into `record`: true only when the stored value
// has at least the record's size (a longer one gives its leading bytes).
bool readProfileRecord(const char* key, std::span<uint8_t> record);
void writeProfileRecord(const char* key, std::span<const uint8_t> record);

// Start-up: reads both records with their defaults (missing or short Settings:
// zeros and volume 70; missing or short High Scores: zeros), and makes the game's high-score
// table from the stored one; and the full-screen choice (missing: a window). A profile that
// cannot be opened leaves the records as they are and the game in a window.
void readProfile();
// From now on a new high score is written to the profile file at once.
void useProfileForHighScores();
// Exit: stores the frame position and the save mark in `settings` and writes it, and the
// full-screen choice beside it.
void saveSettings(int32_t windowX, int32_t windowY);
