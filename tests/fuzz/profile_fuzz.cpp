// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Fuzzes the game's own reading of TIBBON.INI: any bytes in the file give records the game can
// use, and the high-score rows made from them draw.
//
// The one place that names the reading path is readProfileFile below; the rest only looks at
// the records it leaves.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/game.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "screens/high_score_table.h"
#include "screens/high_scores.h"
#include "shell/profile.h"
#include "sound/settings.h"
#include "tests/fuzz/scratch_directory.h"
#include "world/game_object.h"
#include "world/text_objects.h"

namespace {

// Start-up's reading of the profile in `directory`: the Settings record into `settings` and the
// high-score table into the world's.
void readProfileFile(World& world, Settings& settings, const std::string& directory) {
  bool fullScreen = false;
  GameProfile profile(world, settings, fullScreen);
  profile.formPath(directory);
  profile.read();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A directory of its own each time: the settings store caches what it parsed by file name, so
  // a file rewritten within the same moment could otherwise be taken for the last one.
  static unsigned run = 0;
  const std::string directory = scratchDirectory("tibbon_profile_fuzz") + "/" + std::to_string(run++);
  const std::string file = directory + "/TIBBON.INI";
  if (mkdir(directory.c_str(), 0700) != 0) std::abort();
  if (FILE* out = std::fopen(file.c_str(), "wb")) {
    if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
  }

  // A game of its own, whose high-score screen shows the rows read as it does.
  Game game;
  World& w = game.world();
  Settings settings{};
  readProfileFile(w, settings, directory);

  for (const HighScoreEntry& entry : w.highScores.entries)
    if (std::memchr(entry.playerName, '\0', sizeof entry.playerName) == nullptr) std::abort();
  (void)viewTransformFor(clampWindowSize(settings.windowSize));

  w.surface().resize(100, 102);
  w.surface().setViewMatrix(viewTransformFor(smallestWindowSize));
  for (int i = 0; i < highScoreCount; ++i) showHighScoreRow(w, i);
  drawAllObjects(w);
  clearWorld(w);

  unlink(file.c_str());
  rmdir(directory.c_str());
  return 0;
}
