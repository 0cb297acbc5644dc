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

NullProfileStore nullStore;
std::atomic<ProfileStore*> currentStore{&nullStore};

}  // namespace

ProfileStore& profileStore() { return *currentStore.load(); }

void setProfileStore(ProfileStore* store) { currentStore.store(store ? store : &nullStore); }
