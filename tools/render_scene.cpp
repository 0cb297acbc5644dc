// Renders every shape of the library in a grid into a PNG file, to look at the drawing surface's output.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/surface.h"
#include "tests/support/sample_shapes.h"
#include "tools/png_writer.h"

namespace {

constexpr int columns = 5;
constexpr uint32_t colourForUncolouredShapes = 0xBFBFFF;

Matrix scaledAt(int32_t scale, int32_t x, int32_t y) {
  Matrix m = identityMatrix;
  m.m11 = m.m22 = scale;
  m.m31 = x;
  m.m32 = y;
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "shapes.png";
  const int n = argc > 2 ? std::atoi(argv[2]) : 9;
  if (n < 4 || n > 9) {
    std::fprintf(stderr, "usage: render_scene [file.png] [window size 4..9]\n");
    return 2;
  }

  Surface surface(100 * n, 100 * n + 2);
  Matrix view = identityMatrix;
  view.m11 = view.m22 = (n * 32768) / 10;
  view.m31 = view.m32 = 50 * n;
  surface.setViewMatrix(view);
  surface.fillBlack();

  // Cells of 400 world units; every shape fits one at scale 1.5.
  const std::vector<SampleShape> shapes = shapeMix();
  for (size_t i = 0; i < shapes.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    surface.openSegment(id);
    surface.putData(shapes[i].orders);
    surface.closeSegment();
    const int col = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    surface.setModelTransform(scaledAt(0x18000, -800 + 400 * col, 800 - 400 * row));
    surface.setColor(colourForUncolouredShapes);
    surface.drawSegment(id);
    std::printf("cell %d,%d: %s\n", col, row, shapes[i].name.c_str());
  }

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
