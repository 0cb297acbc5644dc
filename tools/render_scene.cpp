// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Renders every shape of the library in a grid into a PNG file, to look at the drawing surface's output.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game.h"
#include "render/fixed_point.h"
#include "render/shape_library.h"
#include "render/surface.h"
#include "tools/png_writer.h"
#include "world/game_object.h"

namespace {

constexpr int columns = 5;

// Shapes that carry no colour of their own are shown in this one.
constexpr uint32_t objectColour = 0xBFBFBF;
// The part of a cell of 400 world units that a shape's larger side fills.
constexpr int32_t fittedSide = 300;

struct Extent {
  int32_t left, bottom, right, top;  // world units, inclusive
};

// What a shape covers at scale 1, found by drawing it alone one world unit to a pixel.
Extent extentOf(Surface& surface, ShapeId shape) {
  constexpr int half = 1000;
  surface.resize(2 * half + 1, 2 * half + 1);
  Matrix view = identityMatrix;
  view.m31 = view.m32 = half;
  surface.setViewMatrix(view);
  surface.fillBlack();
  surface.setModelTransform(identityMatrix);
  surface.setColor(objectColour);
  surface.drawSegment(segmentOf(shape));
  Extent e{half, half, -half, -half};
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      if (surface.pixel(x, y) == 0) continue;
      // Rows count down from the top; world y counts up.
      const int32_t wx = x - half;
      const int32_t wy = surface.height() - 1 - y - half;
      e = {std::min(e.left, wx), std::min(e.bottom, wy), std::max(e.right, wx), std::max(e.top, wy)};
    }
  }
  return e;
}

}  // namespace

int main(int argc, char** argv) {
  Game game;
  World& w = game.world();
  const std::string path = argc > 1 ? argv[1] : "shapes.png";
  const int n = argc > 2 ? std::atoi(argv[2]) : 9;
  if (n < 4 || n > 9) {
    std::fprintf(stderr, "usage: render_scene [file.png] [window size 4..9]\n");
    return 2;
  }

  Surface& surface = w.surface();
  buildShapeLibrary(w.surface(), randomOf(w));
  std::vector<Extent> extents;
  for (const LibraryShape& shape : libraryShapes()) extents.push_back(extentOf(surface, shape.id));

  surface.resize(100 * n, 100 * n + 2);
  Matrix view = identityMatrix;
  view.m11 = view.m22 = (n * 32768) / 10;
  view.m31 = view.m32 = 50 * n;
  surface.setViewMatrix(view);
  surface.fillBlack();

  int cell = 0;
  for (const LibraryShape& shape : libraryShapes()) {
    const Extent& e = extents[cell];
    const int col = cell % columns;
    const int row = cell / columns;
    const int32_t side = std::max({e.right - e.left, e.top - e.bottom, 1});
    Matrix m = identityMatrix;
    m.m11 = m.m22 = fittedSide * fx::one / side;
    // The shape's centre, scaled, goes to the cell's centre.
    m.m31 = -800 + 400 * col - (e.left + e.right) * fittedSide / side / 2;
    m.m32 = 800 - 400 * row - (e.bottom + e.top) * fittedSide / side / 2;
    surface.setModelTransform(m);
    surface.setColor(objectColour);
    surface.drawSegment(segmentOf(shape.id));
    std::printf("cell %d,%d: %s\n", col, row, std::string(shape.name).c_str());
    ++cell;
  }
  deleteShapeLibrary(w.surface());

  surface.present();
  bool written = false;
  surface.withFrontBuffer([&](const uint32_t* pixels, int width, int height) {
    written = writePng(path, pixels, width, height);
  });
  if (!written) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("wrote %s (%dx%d)\n", path.c_str(), surface.width(), surface.height());
  return 0;
}
