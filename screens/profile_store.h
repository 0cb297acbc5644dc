// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The profile store as the game sees it: where a new high score is stored at once.
// The shell implements it on the profile file; a do-nothing store stands in until one is set.
#pragma once

#include <optional>

struct HighScoreEntry;
struct HighScoreTable;

class ProfileStore {
 public:
  virtual ~ProfileStore() = default;
  // Ranks `entry` into the table as stored now (another copy of the game may have stored scores
  // since this one started), writes that table back and returns it; nothing when the stored
  // table cannot be had, and the caller then ranks the entry into its own table.
  virtual std::optional<HighScoreTable> insertHighScore(const HighScoreEntry& entry) = 0;
};

// The store in use; never null.
ProfileStore& profileStore();
// Sets the store in use; null restores the do-nothing store.
void setProfileStore(ProfileStore* store);
