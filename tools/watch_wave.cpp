// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Plays one wave headless with a fixed seed and writes its ticks to PNG files, a sheet or trails.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_thread.h"
#include "hostiles/hostile_count.h"
#include "hostiles/wave_generator.h"
#include "render/surface.h"
#include "screens/playing.h"
#include "tools/png_writer.h"
#include "tools/wave_scene.h"
#include "world/game_object.h"
#include "world/status_display.h"

namespace {

// One wave is set up from the parsed options and ticked until it ends, the game is over with no
// hostile left, or the tick limit is reached. Every few ticks the back buffer is captured, and the
// mode decides what becomes of it: a file at once, a shrunken frame kept for the sheet, or a blend
// into the trails. Sheet and trails gather pixels during the run and are written after the loop.
// With the scripted player on, a shot may be fired before a tick.
struct Options {
  int wave = 1;
  int every = 20;
  std::string out = "wave";
  uint32_t seed = 0x7199B0;
  int windowSize = 6;
  bool player = false;
  // The last of --sheet and --trails on the command line wins; without either, frames are written
  // one by one.
  enum { Frames, Sheet, Trails } mode = Frames;
  int columns = 6;
  int shrink = 2;
  int maxTicks = 20000;
};

void usage() {
  std::fprintf(stderr,
               "usage: watch_wave WAVE [--every N] [--out PREFIX] [--seed S] [--size 4..9] [--player]\n"
               "                  [--sheet [--columns C] [--shrink K]] [--trails] [--max-ticks T]\n"
               "  default: PREFIX_tNNNNN.png for every N-th tick (N = 20, one second)\n"
               "  --sheet:  PREFIX_sheet.png, the frames in a grid, each shrunk K times (K = 2)\n"
               "  --trails: PREFIX_trails.png, every frame brightest-pixel over the others\n");
}

bool parse(int argc, char** argv, Options& o) {
  if (argc < 2) return false;
  o.wave = std::atoi(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i on to the value, so the loop does not take it for an option. At the end of the line
    // it returns null, which fails the && of its branch, and parsing stops in the final else.
    auto next = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", name);
        return nullptr;
      }
      return argv[++i];
    };
    const char* v = nullptr;
    if (a == "--player") {
      o.player = true;
    } else if (a == "--sheet") {
      o.mode = Options::Sheet;
    } else if (a == "--trails") {
      o.mode = Options::Trails;
    } else if (a == "--every" && (v = next("--every"))) {
      o.every = std::atoi(v);
    } else if (a == "--out" && (v = next("--out"))) {
      o.out = v;
    } else if (a == "--seed" && (v = next("--seed"))) {
      o.seed = static_cast<uint32_t>(std::strtoul(v, nullptr, 0));
    } else if (a == "--size" && (v = next("--size"))) {
      o.windowSize = std::atoi(v);
    } else if (a == "--columns" && (v = next("--columns"))) {
      o.columns = std::atoi(v);
    } else if (a == "--shrink" && (v = next("--shrink"))) {
      o.shrink = std::atoi(v);
    } else if (a == "--max-ticks" && (v = next("--max-ticks"))) {
      o.maxTicks = std::atoi(v);
    } else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return false;
    }
  }
  // every, columns and shrink are divisors later on, so zero must not get through. atoi turns text
  // that is no number into 0, which is refused here too.
  return o.wave >= 1 && o.wave <= 50 && o.every >= 1 && o.windowSize >= 4 && o.windowSize <= 9 &&
         o.columns >= 1 && o.shrink >= 1 && o.maxTicks >= 1;
}

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// Takes the larger value of each colour channel by itself: 0xFF0000 and 0x00FF80 give 0xFFFF80.
// Black changes nothing, so pictures that are built up with this start from 0.
uint32_t brighter(uint32_t a, uint32_t b) {
  uint32_t r = 0;
  for (int shift = 0; shift < 24; shift += 8)
    r |= std::max((a >> shift) & 0xFF, (b >> shift) & 0xFF) << shift;
  return r;
}

// Shrinks by keeping the brightest pixel of each K×K block, so one-pixel lines survive.
Image shrink(const std::vector<uint32_t>& pixels, int width, int height, int k) {
  // Rows and columns that do not fill a whole block are dropped, and the loops stop at the same
  // limit to stay inside img. With k = 4, a 600x602 picture becomes 150x150 and its last two rows
  // are left out.
  Image img{width / k, height / k, {}};
  img.pixels.assign(static_cast<size_t>(img.width) * img.height, 0);
  for (int y = 0; y < img.height * k; ++y)
    for (int x = 0; x < img.width * k; ++x) {
      uint32_t& p = img.pixels[static_cast<size_t>(y / k) * img.width + x / k];
      p = brighter(p, pixels[static_cast<size_t>(y) * width + x]);
    }
  return img;
}

bool write(const std::string& path, const Image& img) {
  if (!writePng(path, img.pixels.data(), img.width, img.height)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("wrote %s (%dx%d)\n", path.c_str(), img.width, img.height);
  return true;
}

// Needs at least one frame, and all frames the size of the first. Fewer frames than columns narrow
// the sheet, so no column stays empty. Eight frames of 300x301 in 6 columns make 2 rows and a
// sheet of 1828x614, with a gap around every cell.
Image contactSheet(const std::vector<Image>& frames, int columns) {
  constexpr int gap = 4;
  constexpr uint32_t gapColour = 0x404040;
  const int cw = frames.front().width, ch = frames.front().height;
  const int cols = std::min(columns, static_cast<int>(frames.size()));
  const int rows = (static_cast<int>(frames.size()) + cols - 1) / cols;
  Image sheet{cols * cw + (cols + 1) * gap, rows * ch + (rows + 1) * gap, {}};
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, gapColour);
  for (size_t i = 0; i < frames.size(); ++i) {
    // Cells fill row by row: with 6 columns of 300x301 frames, frame 7 is in column 1 of row 1, at
    // left 308 and top 309.
    const int left = gap + static_cast<int>(i) % cols * (cw + gap);
    const int top = gap + static_cast<int>(i) / cols * (ch + gap);
    for (int y = 0; y < ch; ++y)
      std::copy_n(&frames[i].pixels[static_cast<size_t>(y) * cw], cw,
                  &sheet.pixels[static_cast<size_t>(top + y) * sheet.width + left]);
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  Game game;
  World& w = game.world();
  Options o;
  if (!parse(argc, argv, o)) {
    usage();
    return 2;
  }
  // Only the wave runs: the screens after it would wait for clicks and dialogs.
  StateTable onlyPlaying{};
  // The other entries stay empty. The world holds just the table's address, so the table must live
  // as long as ticks run.
  onlyPlaying[static_cast<int>(GameState::Playing)] = playingTick;
  w.states = &onlyPlaying;

  prepareSurface(w, o.windowSize);
  startWaveScene(w, o.wave, o.seed);
  w.repaintPending = false;
  Surface& surface = w.surface();

  std::vector<Image> frames;
  // As large as the back buffer, so that one index serves both when a frame is blended in.
  Image trails{surface.width(), surface.height(), std::vector<uint32_t>(surface.backBuffer().size(), 0)};
  int tick = 0, blasts = 0, written = 0;
  auto capture = [&] {
    const std::vector<uint32_t> px(surface.backBuffer());
    if (o.mode == Options::Frames) {
      char name[32];
      std::snprintf(name, sizeof name, "_t%05d.png", tick);
      written += write(o.out + name, Image{surface.width(), surface.height(), px});
    } else if (o.mode == Options::Sheet) {
      std::printf("cell %zu: tick %d, %d launched alive, state %d\n", frames.size(), tick, w.liveHostileCount,
                  static_cast<int>(w.gameState));
      frames.push_back(shrink(px, surface.width(), surface.height(), o.shrink));
    } else {
      for (size_t i = 0; i < px.size(); ++i) trails.pixels[i] = brighter(trails.pixels[i], px[i]);
    }
  };

  while (tick < o.maxTicks) {
    // After a lost game the remaining hostiles are removed one per tick, so the pictures show them
    // going; the run ends once none is left.
    if (w.gameState == GameState::GameOver) {
      if (!sweepNewestHostile(w)) break;
    } else if (w.gameState != GameState::Playing) {
      break;
    }
    // Fires before the tick, so the new blast already takes part in it. The bool result adds 1 for
    // a shot and 0 for none.
    if (o.player && w.gameState == GameState::Playing) blasts += fireAtNearestHostile(w);
    runGameTick(w);
    ++tick;
    if (tick % o.every == 0) capture();
  }
  // With every = 20, a wave that ends at tick 50 has frames at 20 and 40 and gets one more at 50;
  // one that ends at 60 already has its last.
  if (tick % o.every != 0) capture();  // the last frame, at the wave's end
  std::printf("wave %d, seed 0x%X: %d ticks, state %d at the end, %d blasts, score %u\n", o.wave, o.seed,
              tick, static_cast<int>(w.gameState), blasts, static_cast<unsigned>(w.score));

  bool ok = true;
  if (o.mode == Options::Sheet) ok = write(o.out + "_sheet.png", contactSheet(frames, o.columns));
  if (o.mode == Options::Trails) ok = write(o.out + "_trails.png", trails);
  clearWorld(w);
  return ok ? 0 : 1;
}
