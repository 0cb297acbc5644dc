// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Runs the title screen or the introduction headless and writes chosen ticks of it to PNG files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_thread.h"
#include "platform/game_window.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "tools/painting_window.h"
#include "tools/png_writer.h"
#include "world/game_object.h"

namespace {

// Shots such as title:60 are parsed and checked first, then sorted so that those of one screen
// form a run. For a run the world is cleared, the screen entered once and ticked forward, with
// pictures taken on the way, so a later shot carries on from an earlier one. The runs share one
// world, surface and window, and the window's invalidated flag passes a repaint request from one
// tick to the next. The exit status is 2 for bad arguments, 1 when a picture could not be written
// and 0 otherwise.
void usage() {
  std::fprintf(stderr,
               "usage: render_attract PREFIX [--size 4..9] [--seed S] SCREEN:TICK...\n"
               "  SCREEN is title or intro; each SCREEN:TICK writes PREFIX_SCREEN_tNNNN.png, the\n"
               "  window after that tick of the screen, which starts afresh for each screen named\n"
               "  example: render_attract shots title:60 intro:300 intro:671 intro:2160\n");
}

struct Shot {
  GameState screen;
  std::string name;
  int tick;
};

bool write(World& w, const std::string& path) {
  Surface& surface = w.surface();
  // The pixels are read from the front buffer, so the drawing has to be presented first; otherwise
  // the picture would lag behind the world.
  surface.present();
  bool written = false;
  surface.withFrontBuffer([&](const uint32_t* pixels, int width, int height) {
    written = writePng(path, pixels, width, height);
  });
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  Game game;
  World& w = game.world();
  if (argc < 3) {
    usage();
    return 2;
  }
  const std::string prefix = argv[1];
  int n = 6;
  uint32_t seed = 0x7155;
  std::vector<Shot> shots;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given last, without its value, fails this test and ends at the usage text, since
    // it has no colon.
    if (a == "--size" && i + 1 < argc) {
      n = std::atoi(argv[++i]);
      continue;
    }
    if (a == "--seed" && i + 1 < argc) {
      seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 0));
      continue;
    }
    const auto colon = a.find(':');
    const std::string name = a.substr(0, colon);
    if (colon == std::string::npos || (name != "title" && name != "intro")) {
      usage();
      return 2;
    }
    const int tick = std::atoi(a.c_str() + colon + 1);
    if (tick < 1) {
      usage();
      return 2;
    }
    shots.push_back({name == "title" ? GameState::Title : GameState::Intro, name, tick});
  }
  if (n < 4 || n > 9) {
    usage();
    return 2;
  }
  // Brings the shots of one screen together; the loop below finds a run by looking for the next
  // different screen.
  std::stable_sort(shots.begin(), shots.end(),
                   [](const Shot& a, const Shot& b) { return a.screen < b.screen; });

  // Made after game and so destroyed before it: the window's destructor still calls into the
  // surface.
  PaintingWindow window{w.surface()};
  Surface& surface = w.surface();
  surface.resize(100 * n, 100 * n + 2);
  resetViewTransform(w.surface());
  surface.fillBlack();
  w.randomSeed = seed;
  buildShapeLibrary(w.surface(), randomOf(w));

  int failures = 0;
  for (std::size_t first = 0; first < shots.size();) {
    const GameState screen = shots[first].screen;
    std::size_t last = first;
    while (last < shots.size() && shots[last].screen == screen) ++last;
    std::sort(shots.begin() + first, shots.begin() + last,
              [](const Shot& a, const Shot& b) { return a.tick < b.tick; });

    clearWorld(w);
    resetViewTransform(w.surface());
    enterState(w, screen);
    // Ticks since the screen was entered, kept across the run: intro:300 and intro:671 run 300
    // ticks and then 371 more. A repeated tick number runs none.
    int done = 0;
    for (std::size_t s = first; s < last; ++s) {
      const Shot& shot = shots[s];
      // Screens hand over to the next one at their end; the shot then shows that one.
      while (done < shot.tick) {
        // Cleared before the tick, so that a request seen afterwards comes from this tick.
        window.invalidated = false;
        runGameTick(w);
        if (window.invalidated) w.repaintPending = true;
        ++done;
      }
      // A view change in the last tick has not been repainted yet: paint now, as the window would.
      if (w.repaintPending) {
        repaintWorld(w);
        drawAllObjects(w);
      }
      char path[512];
      std::snprintf(path, sizeof path, "%s_%s_t%04d.png", prefix.c_str(), shot.name.c_str(), shot.tick);
      if (write(w, path)) {
        std::printf("wrote %s (%dx%d, state %d tick %d)\n", path, surface.width(), surface.height(),
                    static_cast<int>(w.gameState), w.stateTick);
      } else {
        std::fprintf(stderr, "cannot write %s\n", path);
        ++failures;
      }
    }
    first = last;
  }
  clearWorld(w);
  deleteShapeLibrary(w.surface());
  return failures ? 1 : 0;
}
