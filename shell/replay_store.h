// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The kept games: the last one and the game of each high-score entry, in a folder beside the profile.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "screens/high_score_table.h"
#include "world/game_record.h"

// The folder is made in the profile's directory only when that directory would hold the profile
// (the player's own, and not one others may write to), and it is used only while it is the
// player's own and no one else's to write. Each file is replaced whole by a rename, so a reader
// never sees half of one; the high-score games are written and pruned under the profile's merge
// lock, as the table they follow is.
class World;

class ReplayStore {
 public:
  static constexpr const char* folderName = "TIBBON-REPLAYS";
  static constexpr const char* lastGameName = "last-game.tibbonreplay";
  // No kept game comes near this; a larger file at a kept name is not read.
  static constexpr std::int64_t fileSizeLimit = 16 * 1024 * 1024;

  explicit ReplayStore(std::string profileDirectory, std::string profileName = "TIBBON.INI");

  // True when written.
  bool keepLastGame(std::span<const uint8_t> file) const;
  bool keepHighScoreGame(std::span<const uint8_t> file, const HighScoreEntry& entry) const;
  // Removes the games of entries that the table as known has pushed out: a score below its tenth
  // (another copy's table can only hold more, never fewer, of the higher scores).
  void pruneBeaten(const HighScoreTable& table) const;

  std::optional<std::vector<uint8_t>> lastGame() const;
  std::optional<std::vector<uint8_t>> highScoreGame(const HighScoreEntry& entry) const;

  // The file of an entry is named by its score, wave and name, so that copies of the game that
  // store the same entry store the same file.
  static std::string entryFileName(const HighScoreEntry& entry);

 private:
  // The folder, opened; -1 when it is not to be used (or, without `make`, missing).
  int openFolder(bool make) const;
  bool write(const std::string& name, std::span<const uint8_t> file, bool underMergeLock) const;
  std::optional<std::vector<uint8_t>> read(const std::string& name) const;

  std::string directory_;
  std::string profileName_;
};

// From now on every game that ends in `world` is kept in `store`: the last game always, and a game
// that entered the high-score table as its entry's game. The store must outlive the game thread's
// use of the world (until the program's shutdown); null: no game is kept.
void keepGamesIn(World& world, const ReplayStore* store);
