// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The profile store as the game sees it: where a new high score is stored at once.
// The shell implements it on the profile file; until one is set, nothing is stored.
#pragma once

#include <optional>

struct HighScoreEntry;
struct HighScoreTable;
class World;

class ProfileStore {
 public:
  virtual ~ProfileStore() = default;
  // Ranks `entry` into the table as stored now (another copy of the game may have stored scores
  // since this one started), writes that table back and returns it; nothing when the stored
  // table cannot be had, and the caller then ranks the entry into its own table.
  virtual std::optional<HighScoreTable> insertHighScore(const HighScoreEntry& entry) = 0;
};

// Sets the store `world` uses; null: none, and no score is stored.
void setProfileStore(World& world, ProfileStore* store);
// Sets none, when `store` is the one in use: a store that goes leaves no pointer to itself.
void releaseProfileStore(World& world, ProfileStore* store);
// Stores `entry` through the world's store: what insertHighScore returns, nothing without a store.
std::optional<HighScoreTable> storeInProfile(World& world, const HighScoreEntry& entry);
