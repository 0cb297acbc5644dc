// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Reads the game's own texts back from a screenshot of the client area, for the end-to-end
// tests: each candidate text is drawn exactly as the game draws it and compared pixel by pixel.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "render/surface.h"
#include "render/view_transform.h"
#include "tools/screen_reading.h"

namespace {

// The command picks one of four answers, and three of them need a screenshot, which is loaded into
// a Screen before they part ways. For code and shows, the game's surface is given the screenshot's
// size and view, and candidate texts are drawn there for comparison; aim searches the screenshot's
// pixels alone. Results go to standard output and complaints to standard error. A test can rely on
// the exit status: 0 for found, 1 for not found, 2 for bad arguments or an unreadable image.
void usage() {
  std::fprintf(stderr,
               "usage: screen_text code-of <wave> <shield>\n"
               "       screen_text code <client.ppm> <wave>      the restart code on the screen\n"
               "       screen_text shows <client.ppm> centered <y> <scale> <rrggbb> <text>\n"
               "       screen_text shows <client.ppm> placed <x> <y> <scale> <rrggbb> <text>\n"
               "       screen_text aim <client.ppm> <rrggbb> <lead>   where to fire at the nearest\n"
               "                  hostile of that colour coming straight in: a pixel from the bottom-left\n");
}

// A binary PPM (P6, maxval 255) as ImageMagick writes it.
bool readPpm(const char* path, Screen& image) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  file >> magic >> image.width >> image.height >> maxval;
  // Takes the single whitespace byte after maxval; left in the stream, it would shift every colour
  // byte by one.
  file.get();
  if (!file || magic != "P6" || maxval != 255 || image.width <= 0 || image.height <= 0) return false;
  std::vector<unsigned char> rgb(static_cast<size_t>(image.width) * image.height * 3);
  file.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  // A file with fewer bytes than its header promises ends here, before any pixel is stored.
  if (!file) return false;
  image.pixels.resize(rgb.size() / 3);
  for (size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = (uint32_t{rgb[3 * i]} << 16) | (uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Game game;
  World& w = game.world();
  const std::string command = argc > 1 ? argv[1] : "";
  // Needs no image, so it is answered before the PPM is read.
  if (command == "code-of" && argc == 4) {
    std::printf("%s\n", restartCodeOf(std::atoi(argv[2]), std::atoi(argv[3])).c_str());
    return 0;
  }
  if (command != "code" && command != "shows" && command != "aim") {
    usage();
    return 2;
  }
  Screen screen;
  if (argc < 3 || !readPpm(argv[2], screen)) {
    std::fprintf(stderr, "cannot read the PPM image %s\n", argc < 3 ? "" : argv[2]);
    return 2;
  }
  // Texts are compared by pixel index, so the surface must have the screenshot's size, and the
  // view has to be set for that size, before anything is drawn.
  w.surface().resize(screen.width, screen.height);
  resetViewTransform(w.surface());

  if (command == "aim" && argc == 5) {
    const auto target =
        aimAt(screen, static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 16)), std::atoi(argv[4]));
    if (!target) return 1;
    std::printf("%d %d\n", target->x, target->y);
    return 0;
  }
  if (command == "code" && argc == 4) {
    // Codes are made for the wave just finished and a shield of 0..100.
    const auto code = restartCodeShown(w, screen, std::atoi(argv[3]));
    if (!code) {
      std::fprintf(stderr, "no restart code on the screen\n");
      return 1;
    }
    std::printf("%s\n", code->c_str());
    return 0;
  }
  const bool centered = argc > 3 && std::string(argv[3]) == "centered";
  // Index of the y argument, which the placed form has after its x. Four arguments start here, so
  // argc must be 8 for centered and 9 for placed.
  const int first = centered ? 4 : 5;
  if (argc != first + 4) {
    usage();
    return 2;
  }
  const TextPlace place{centered, centered ? 0 : std::atoi(argv[4]), std::atoi(argv[first]),
                        static_cast<int32_t>(std::strtol(argv[first + 1], nullptr, 0)),
                        static_cast<uint32_t>(std::strtoul(argv[first + 2], nullptr, 16))};
  const double m = textMatch(w, screen, place, argv[first + 3]);
  std::printf("%.2f\n", m);
  // The unrounded share decides: 0.896 is printed as 0.90 but still gives status 1.
  return m >= textShownShare ? 0 : 1;
}
