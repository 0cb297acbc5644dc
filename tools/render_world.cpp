// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Renders the game world into a PNG file: a fresh game, a moment of play, the pause, or the font.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "core/game.h"
#include "core/game_control.h"
#include "core/game_thread.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "tools/png_writer.h"
#include "world/blast.h"
#include "world/game_object.h"
#include "world/spark_burst.h"
#include "world/text_objects.h"

namespace {

// A picture is made in one pass: the surface and shape library are set up, the chosen scene is
// built, and the result is presented and written. The start, play and pause scenes share a new
// game and its first tick, and the last two then switch to the playing state and add to it. The
// font scene starts no game and runs no tick, so its picture holds just what creating the texts
// draws.
void usage() {
  std::fprintf(stderr,
               "usage: render_world [file.png] [window size 4..9] [start|play|pause|font]\n"
               "  start  the world after a new game's first tick\n"
               "  play   the same with blasts growing and spark bursts fading\n"
               "  pause  a paused game with its two texts\n"
               "  font   every character of the stroke font\n");
}

void tick(World& w, int times) {
  for (int i = 0; i < times; ++i) runGameTick(w);
}

void renderPlay(World& w) {
  enterState(w, GameState::Playing);
  // Blasts are placed in window pixels, so their positions grow with the window: {20 * n, 70 * n}
  // is {180, 630} at size 9. The bursts and the text take world units, which need no scaling.
  const int n = playfieldWindowSize(w.surface());
  fireBlast(w, {20 * n, 70 * n});
  tick(w, 2);
  fireBlast(w, {75 * n, 30 * n});
  makeObject<MediumSparkBurst>(w, -500, -300);
  makeObject<SmallSparkBurst>(w, 400, 600);
  tick(w, 3);
  makeObject<LargeSparkBurst>(w, 0, 0);
  makeObject<SparkleText>(w, "+3", 300, 300, 0x8000, 20);
  tick(w, 20);
  // The ticks between the calls give the effects different ages: when the picture is taken, the
  // first blast has had 29 ticks, the second 27 and this one 4.
  fireBlast(w, {30 * n, 25 * n});
  tick(w, 4);
}

void renderFont(World& w) {
  const char* lines[] = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "0123456789", "%'(),-.:? LOWER: abc"};
  // Every line gets its own segment number: the four texts take 111 to 114, at y 600, 300, 0 and
  // -300.
  int32_t segment = 111;
  int32_t y = 600;
  for (const char* line : lines) {
    makeObject<CenteredText>(w, segment++, line, 0xFFFFFF, y, 0x10000);
    y -= 300;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Game game;
  World& w = game.world();
  const std::string path = argc > 1 ? argv[1] : "world.png";
  // Text that is not a number gives 0 here, which the range check below turns away.
  const int n = argc > 2 ? std::atoi(argv[2]) : 9;
  const std::string scene = argc > 3 ? argv[3] : "start";
  if (n < 4 || n > 9 || (scene != "start" && scene != "play" && scene != "pause" && scene != "font")) {
    usage();
    return 2;
  }

  Surface& surface = w.surface();
  surface.resize(100 * n, 100 * n + 2);
  resetViewTransform(w.surface());
  surface.fillBlack();
  w.randomSeed = 0x7155;
  buildShapeLibrary(w.surface(), randomOf(w));

  if (scene == "font") {
    renderFont(w);
  } else {
    startGame(w, 0, 100);
    tick(w, 1);
    if (scene == "play") renderPlay(w);
    if (scene == "pause") {
      enterState(w, GameState::Playing);
      togglePause(w);
    }
  }

  surface.present();
  bool written = false;
  surface.withFrontBuffer([&](const uint32_t* pixels, int width, int height) {
    written = writePng(path, pixels, width, height);
  });
  // Waits until the picture has been taken, so that the pause scene is still paused in it.
  if (w.paused) endPause(w);
  clearWorld(w);
  if (!written) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("wrote %s (%dx%d, %s)\n", path.c_str(), surface.width(), surface.height(), scene.c_str());
  return 0;
}
