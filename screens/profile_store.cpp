// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The current profile store.
#include "screens/profile_store.h"

#include <atomic>

#include "screens/high_score_table.h"

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the one store the game saves
// high scores through, set by the shell or a test; null: none, and nothing is saved.
std::atomic<ProfileStore*> currentStore{nullptr};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

std::optional<HighScoreTable> storeInProfile(const HighScoreEntry& entry) {
  ProfileStore* const store = currentStore.load();
  return store ? store->insertHighScore(entry) : std::nullopt;
}

void setProfileStore(ProfileStore* store) { currentStore.store(store); }

void releaseProfileStore(ProfileStore* store) { currentStore.compare_exchange_strong(store, nullptr); }
