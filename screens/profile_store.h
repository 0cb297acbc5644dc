// The profile store as the game sees it: where a new high-score table is written at once.
// The shell implements it on the profile file; a do-nothing store stands in until one is set.
#pragma once

struct HighScoreTable;

class ProfileStore {
 public:
  virtual ~ProfileStore() = default;
  // Opens the profile, writes the "High Scores" record and closes it; false when that failed.
  virtual bool writeHighScores(const HighScoreTable& table) = 0;
};

// The store in use; never null.
ProfileStore& profileStore();
// Sets the store in use; null restores the do-nothing store.
void setProfileStore(ProfileStore* store);
