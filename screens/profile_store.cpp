// The current profile store and its do-nothing stand-in.
#include "screens/profile_store.h"

#include <atomic>

namespace {

class NullProfileStore final : public ProfileStore {
 public:
  bool writeHighScores(const HighScoreTable&) override { return false; }
};

NullProfileStore nullStore;
std::atomic<ProfileStore*> currentStore{&nullStore};

}  // namespace

ProfileStore& profileStore() { return *currentStore.load(); }

void setProfileStore(ProfileStore* store) { currentStore.store(store ? store : &nullStore); }
