// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Finds the game's field on a compositor's screenshot and compares two pictures of it stroke by stroke.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  int channel(int x, int y, int c) const { return rgb[(static_cast<size_t>(y) * width + x) * 3 + c]; }
  int brightest(int x, int y) const {
    return std::max(channel(x, y, 0), std::max(channel(x, y, 1), channel(x, y, 2)));
  }
  // A pixel of a drawn line: a compositor that filters as it scales dims a thin line, but keeps
  // it well above the black field.
  bool lit(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && brightest(x, y) >= 80;
  }
  bool light(int x, int y) const {  // the menu bar's and title bar's grey
    const int r = channel(x, y, 0), g = channel(x, y, 1), b = channel(x, y, 2);
    return r >= 200 && g >= 200 && b >= 200 && std::abs(r - g) < 16 && std::abs(g - b) < 16;
  }
};

// A binary PPM (P6, maxval 255) as ImageMagick writes it.
bool readPpm(const char* path, Image& image) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  file >> magic >> image.width >> image.height >> maxval;
  file.get();
  if (!file || magic != "P6" || maxval != 255 || image.width <= 0 || image.height <= 0) return false;
  image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
  file.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()));
  return static_cast<bool>(file);
}

// The field: the square below the game window's menu bar, as wide as the bar.
struct Field {
  int left = 0, top = 0, side = 0;
  int barTop = 0;  // the first row of the light band the bar ends (with a title bar above it, if any)
};

// The first black row within three rows below row y at column x; 0 when there is none.
int fieldRowBelow(const Image& image, int x, int y) {
  for (int below = y + 1; below <= y + 3 && below < image.height; ++below)
    if (image.brightest(x, below) < 40) return below;
  return 0;
}

bool findField(const Image& image, Field& field) {
  int bestRow = -1, bestLeft = 0, bestWidth = 0;
  for (int y = 0; y < image.height; ++y) {
    int runStart = 0, run = 0;
    for (int x = 0; x <= image.width; ++x) {
      if (x < image.width && image.light(x, y)) {
        if (run++ == 0) runStart = x;
        continue;
      }
      // The lowest row of the widest light run with the black field below it: the menu bar's
      // last row (not the bottom of a light window frame).
      // (A compositor scaling the window filters the bar's edge into a grey row or two.)
      const bool fieldBelow = fieldRowBelow(image, runStart + run / 2, y) > 0;
      if (run >= 200 && run >= bestWidth && fieldBelow) {
        bestRow = y, bestLeft = runStart, bestWidth = run;
      }
      run = 0;
    }
  }
  if (bestRow < 0) return false;
  // A window frame's light sides may run on beside the bar; the field lies between them.
  field.top = fieldRowBelow(image, bestLeft + bestWidth / 2, bestRow);
  int left = bestLeft, right = bestLeft + bestWidth - 1;
  while (left < right && image.light(left, field.top)) ++left;
  while (right > left && image.light(right, field.top)) --right;
  field.left = left;
  field.side = right + 1 - left;
  int top = bestRow;
  while (top > 0 && image.light(bestLeft + bestWidth / 2, top - 1)) --top;
  field.barTop = top;
  return true;
}

// The words on the bar's last `rows` rows, as "centre-x" each: dark columns closer than `gap`
// belong to one word.
std::vector<int> barWords(const Image& image, const Field& f, int rows, int gap) {
  std::vector<int> words;
  int start = -1, last = -1;
  for (int x = f.left; x < f.left + f.side; ++x) {
    bool dark = false;
    for (int y = std::max(f.barTop, f.top - rows); y < f.top && !dark; ++y)
      dark = image.brightest(x, y) < 128;
    if (!dark) continue;
    if (start >= 0 && x - last > gap) {
      words.push_back((start + last) / 2);
      start = -1;
    }
    if (start < 0) start = x;
    last = x;
  }
  if (start >= 0) words.push_back((start + last) / 2);
  return words;
}

// Every pixel lit in both `ref` and `again` (what stays of a picture from one moment to the
// next: the title's letters, not the hostile flying past) must have a lit pixel on `shot` or
// `shotAgain` within one reference pixel of its place there, the fields' sides giving the scale
// between them: the game rounds each line's ends to the device pixels of its own scale, so a stroke
// may stand that far off, while one the compositor dropped leaves nothing so near. Each connected
// group of such pixels that has none is a lost stroke.
void compare(const Image& ref, const Field& rf, const Image& again, const Image& shot, const Image& shotAgain,
             const Field& sf) {
  const double k = static_cast<double>(sf.side) / rf.side;
  const int reach = std::max(1, static_cast<int>(std::lround(k)));
  std::vector<char> missed(static_cast<size_t>(rf.side) * rf.side, 0);
  long lit = 0, misses = 0;
  for (int y = 0; y < rf.side; ++y)
    for (int x = 0; x < rf.side; ++x) {
      const int rx = rf.left + x, ry = rf.top + y;
      if (!ref.lit(rx, ry) || !again.lit(rx, ry)) continue;
      ++lit;
      const int sx = sf.left + static_cast<int>((x + 0.5) * k);
      const int sy = sf.top + static_cast<int>((y + 0.5) * k);
      bool found = false;
      for (int dy = -reach; dy <= reach && !found; ++dy)
        for (int dx = -reach; dx <= reach && !found; ++dx)
          found = shot.lit(sx + dx, sy + dy) || shotAgain.lit(sx + dx, sy + dy);
      if (!found) {
        ++misses;
        missed[static_cast<size_t>(y) * rf.side + x] = 1;
      }
    }
  long strokes = 0;
  std::vector<int> stack;
  for (size_t i = 0; i < missed.size(); ++i) {
    if (missed[i] != 1) continue;
    ++strokes;
    stack.assign(1, static_cast<int>(i));
    missed[i] = 2;
    while (!stack.empty()) {
      const int j = stack.back();
      stack.pop_back();
      const int x = j % rf.side, y = j / rf.side;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= rf.side || ny >= rf.side) continue;
          char& m = missed[static_cast<size_t>(ny) * rf.side + nx];
          if (m == 1) {
            m = 2;
            stack.push_back(ny * rf.side + nx);
          }
        }
    }
  }
  std::printf("lit %ld missed %ld strokes %ld\n", lit, misses, strokes);
}

void usage() {
  std::fprintf(stderr,
               "usage: stroke_match field SHOT.ppm SCALE      the field's left top side, then the bar's\n"
               "                                              row and its words' centres\n"
               "       stroke_match compare REF.ppm REF_AGAIN.ppm SHOT.ppm [SHOT_AGAIN.ppm]\n"
               "                                              lit pixels, missed pixels, lost strokes\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "field" && argc == 4) {
    Image image;
    Field f;
    if (!readPpm(argv[2], image)) return 2;
    if (!findField(image, f)) {
      std::fprintf(stderr, "no menu bar on %s\n", argv[2]);
      return 1;
    }
    const double scale = std::atof(argv[3]);
    std::printf("%d %d %d %d", f.left, f.top, f.side, f.top - static_cast<int>(10 * scale));
    for (int x : barWords(image, f, static_cast<int>(20 * scale), static_cast<int>(5 * scale)))
      std::printf(" %d", x);
    std::printf("\n");
    return 0;
  }
  if (command == "compare" && (argc == 5 || argc == 6)) {
    Image ref, again, shot, shotAgain;
    Field rf, sf;
    if (!readPpm(argv[2], ref) || !readPpm(argv[3], again) || !readPpm(argv[4], shot)) return 2;
    // A hostile flying past draws over a letter in one shot and has moved on by the next.
    if (argc == 6) {
      if (!readPpm(argv[5], shotAgain)) return 2;
    } else {
      shotAgain = shot;
    }
    if (!findField(ref, rf) || !findField(shot, sf)) {
      std::fprintf(stderr, "no menu bar on a picture\n");
      return 1;
    }
    compare(ref, rf, again, shot, shotAgain, sf);
    return 0;
  }
  usage();
  return 2;
}
