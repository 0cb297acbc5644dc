// Reads the game's own texts back from a screenshot of the client area, for the end-to-end
// tests: each candidate text is drawn exactly as the game draws it and compared pixel by pixel.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/surface.h"
#include "render/view_transform.h"
#include "screens/restart_code.h"
#include "world/game_object.h"
#include "world/text_objects.h"

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: screen_text code-of <wave> <shield>\n"
               "       screen_text code <client.ppm> <wave>      the restart code on the screen\n"
               "       screen_text shows <client.ppm> centered <y> <scale> <rrggbb> <text>\n"
               "       screen_text shows <client.ppm> placed <x> <y> <scale> <rrggbb> <text>\n"
               "       screen_text aim <client.ppm> <rrggbb> <lead>   where to fire at the nearest\n"
               "                  hostile of that colour coming straight in: a pixel from the bottom-left\n");
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top first
};

// A binary PPM (P6, maxval 255) as ImageMagick writes it.
bool readPpm(const char* path, Image& image) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  file >> magic >> image.width >> image.height >> maxval;
  file.get();
  if (!file || magic != "P6" || maxval != 255 || image.width <= 0 || image.height <= 0) return false;
  std::vector<unsigned char> rgb(static_cast<size_t>(image.width) * image.height * 3);
  file.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  if (!file) return false;
  image.pixels.resize(rgb.size() / 3);
  for (size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = (uint32_t{rgb[3 * i]} << 16) | (uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
  return true;
}

struct TextPlace {
  bool centered;
  int32_t x, y, scale;
  uint32_t colour;
};

// The share of the text's pixels that show its colour on the screen, 0..1.
double match(const Image& screen, const TextPlace& place, const std::string& text) {
  Surface& surface = gameSurface();
  surface.fillBlack();
  GameObject* drawn =
      place.centered
          ? static_cast<GameObject*>(new CenteredText(120, text.c_str(), place.colour, place.y, place.scale))
          : new PlacedText(120, text.c_str(), place.colour, place.x, place.y, place.scale);
  int lit = 0;
  int shown = 0;
  const std::vector<uint32_t>& pixels = surface.backBuffer();
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] == 0) continue;
    ++lit;
    if (screen.pixels[i] == place.colour) ++shown;
  }
  delete drawn;
  return lit ? static_cast<double>(shown) / lit : 0.0;
}

// Stars and other texts may cross a few of a text's pixels; a different text misses many.
constexpr double enough = 0.9;

std::string codeOf(uint32_t wave, uint32_t shield) {
  char code[7];
  encodeRestartCode(wave, shield, code);
  return code;
}

// The hostile of that colour nearest the planet (outside the shield), and a point `lead` world
// units further in on its way to the centre, as a client pixel counted from the bottom-left.
bool aim(const Image& screen, uint32_t colour, int lead, int& px, int& py) {
  const int cx = screen.width / 2;
  const int cy = screen.height - 1 - screen.width / 2;  // the world origin's row, from the top
  const double unitsPerPixel = 2000.0 / screen.width;
  const double shieldPixels = 170 / unitsPerPixel;
  double nearest = 1e9;
  int nx = 0, ny = 0;
  for (int row = 0; row < screen.height; ++row) {
    for (int col = 0; col < screen.width; ++col) {
      if (screen.pixels[static_cast<size_t>(row) * screen.width + col] != colour) continue;
      const double d = std::hypot(col - cx, row - cy);
      if (d > shieldPixels && d < nearest) {
        nearest = d;
        nx = col;
        ny = row;
      }
    }
  }
  if (nearest > 1e8) return false;
  const double keep = std::max(0.0, (nearest - lead / unitsPerPixel) / nearest);
  px = cx + static_cast<int>((nx - cx) * keep);
  py = screen.height - 1 - (cy + static_cast<int>((ny - cy) * keep));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "code-of" && argc == 4) {
    std::printf("%s\n", codeOf(std::atoi(argv[2]), std::atoi(argv[3])).c_str());
    return 0;
  }
  if (command != "code" && command != "shows" && command != "aim") {
    usage();
    return 2;
  }
  Image screen;
  if (argc < 3 || !readPpm(argv[2], screen)) {
    std::fprintf(stderr, "cannot read the PPM image %s\n", argc < 3 ? "" : argv[2]);
    return 2;
  }
  settings.windowSize = screen.width / 100;
  gameSurface().resize(screen.width, screen.height);
  resetViewTransform();

  if (command == "aim" && argc == 5) {
    int px = 0, py = 0;
    if (!aim(screen, static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 16)), std::atoi(argv[4]), px, py))
      return 1;
    std::printf("%d %d\n", px, py);
    return 0;
  }
  if (command == "code" && argc == 4) {
    // Codes are made for the wave just finished and a shield of 0..100.
    const TextPlace place{true, 0, -500, 0x10000, 0xFF7F7F};
    std::string best;
    double bestMatch = 0;
    for (uint32_t shield = 0; shield <= 100; ++shield) {
      const std::string code = codeOf(std::atoi(argv[3]), shield);
      const double m = match(screen, place, code);
      if (m > bestMatch) {
        bestMatch = m;
        best = code;
      }
    }
    if (bestMatch < enough) {
      std::fprintf(stderr, "no restart code on the screen (best %s at %.2f)\n", best.c_str(), bestMatch);
      return 1;
    }
    std::printf("%s\n", best.c_str());
    return 0;
  }
  const bool centered = argc > 3 && std::string(argv[3]) == "centered";
  const int first = centered ? 4 : 5;
  if (argc != first + 4) {
    usage();
    return 2;
  }
  const TextPlace place{centered, centered ? 0 : std::atoi(argv[4]), std::atoi(argv[first]),
                        static_cast<int32_t>(std::strtol(argv[first + 1], nullptr, 0)),
                        static_cast<uint32_t>(std::strtoul(argv[first + 2], nullptr, 16))};
  const double m = match(screen, place, argv[first + 3]);
  std::printf("%.2f\n", m);
  return m >= enough ? 0 : 1;
}
