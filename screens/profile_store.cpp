// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The current profile store and its do-nothing stand-in.
#include "screens/profile_store.h"

#include <atomic>

#include "screens/high_score_table.h"

namespace {

class NullProfileStore final : public ProfileStore {
 public:
  std::optional<HighScoreTable> insertHighScore(const HighScoreEntry&) override { return std::nullopt; }
};

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the one store the game saves
// high scores through, set by the shell or a test; null: none, and nothing is saved.
std::atomic<ProfileStore*> currentStore{nullptr};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

ProfileStore& profileStore() {
  // Holds no state, so one made on first use serves every caller.
  static NullProfileStore nullStore;
  ProfileStore* const store = currentStore.load();
  return store ? *store : nullStore;
}

void setProfileStore(ProfileStore* store) { currentStore.store(store); }
