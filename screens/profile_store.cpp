// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The world's profile store.
#include "screens/profile_store.h"

#include "screens/high_score_table.h"
#include "world/world.h"

std::optional<HighScoreTable> storeInProfile(World& world, const HighScoreEntry& entry) {
  // One load serves both the null test and the call, so both see the same pointer.
  ProfileStore* const store = world.profileStore.load();
  return store ? store->insertHighScore(entry) : std::nullopt;
}

void setProfileStore(World& world, ProfileStore* store) { world.profileStore.store(store); }

// The swap is one atomic step; on a mismatch only the local `store` is overwritten and the world
// keeps its store.
void releaseProfileStore(World& world, ProfileStore* store) {
  world.profileStore.compare_exchange_strong(store, nullptr);
}
