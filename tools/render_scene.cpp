// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Renders every shape of the library in a grid into a PNG file, to look at the drawing surface's output.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "render/shape_library.h"
#include "render/surface.h"
#include "tools/png_writer.h"
#include "world/game_object.h"

namespace {

constexpr int columns = 5;

// How each shape is shown in its cell of 400 world units: the scale that fits it, a shift for
// the logo (drawn from its left end), and a colour for the shapes that carry none.
struct CellLook {
  ShapeId shape;
  int32_t scale;  // 16.16
  int32_t shiftX;
  uint32_t colour;
};

constexpr uint32_t ownColours = 0x808080;  // ignored by shapes that set their own
// clang-format off
constexpr CellLook looks[] = {
    {ShapeId::Planet,          0x14000,    0, ownColours},
    {ShapeId::NeighbourPlanet, 0x14000,    0, ownColours},
    {ShapeId::Shield,          0x14000,    0, 0xFFFFFF},
    {ShapeId::CatHead,         0x20000,    0, ownColours},
    {ShapeId::Blast,           0x20000,    0, ownColours},
    {ShapeId::Dart,            0x20000,    0, ownColours},
    {ShapeId::Triangle,        0x20000,    0, ownColours},
    {ShapeId::Heptagram,       0x20000,    0, ownColours},
    {ShapeId::TriangleOrb,     0x20000,    0, ownColours},
    {ShapeId::Arrowhead,       0x20000,    0, ownColours},
    {ShapeId::SpikedDiamond,   0x30000,    0, ownColours},
    {ShapeId::DoublePentagon,  0x20000,    0, ownColours},
    {ShapeId::Asterisk,        0x30000,    0, ownColours},
    {ShapeId::Asteroid,        0x20000,    0, ownColours},
    {ShapeId::SparksSmall,     0x18000,    0, 0xFFFF00},
    {ShapeId::SparksMedium,    0x10000,    0, 0xFF7F00},
    {ShapeId::SparksLarge,     0x02E00,    0, 0xFF3F3F},
    {ShapeId::CatFace,         0x0C000,    0, 0xBFBFBF},
    {ShapeId::SolarCollector,  0x20000,    0, ownColours},
    {ShapeId::MeowLogo,        0x10000, -100, 0xFF7F7F},
    {ShapeId::EscapeShip,      0x18000,    0, ownColours},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "shapes.png";
  const int n = argc > 2 ? std::atoi(argv[2]) : 9;
  if (n < 4 || n > 9) {
    std::fprintf(stderr, "usage: render_scene [file.png] [window size 4..9]\n");
    return 2;
  }

  Surface& surface = gameSurface();
  surface.resize(100 * n, 100 * n + 2);
  Matrix view = identityMatrix;
  view.m11 = view.m22 = (n * 32768) / 10;
  view.m31 = view.m32 = 50 * n;
  surface.setViewMatrix(view);
  surface.fillBlack();
  buildShapeLibrary(gameRandom);

  int cell = 0;
  for (const CellLook& look : looks) {
    const int col = cell % columns;
    const int row = cell / columns;
    Matrix m = identityMatrix;
    m.m11 = m.m22 = look.scale;
    m.m31 = -800 + 400 * col + look.shiftX;
    m.m32 = 800 - 400 * row;
    surface.setModelTransform(m);
    surface.setColor(look.colour);
    surface.drawSegment(segmentOf(look.shape));
    std::printf("cell %d,%d: segment %d\n", col, row, segmentOf(look.shape));
    ++cell;
  }
  deleteShapeLibrary();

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
