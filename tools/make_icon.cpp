// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Writes the game's scalable icon, resources/desktop/io.tibbon.Tibbon.svg, from the planet of the
// shape library: its ocean circle and its continents, in the shape's own colours, on black.
//
//   make_icon > resources/desktop/io.tibbon.Tibbon.svg
//
// The output depends only on the shape data, so running it again gives the committed file byte
// for byte; a test holds the two together.
#include <cstdio>
#include <string>

#include "render/segment_data.h"
#include "render/shape_library.h"

namespace {

// World units to icon units: the planet's ocean (radius 90) nearly fills the 256-unit square.
constexpr double scale = 1.2;
// Lines of one pixel in the game; in an icon they must survive being shown at 16 pixels.
constexpr double oceanWidth = 14;
constexpr double landWidth = 10;

std::string hexColour(uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
  return text;
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Icon coordinates have y downwards, the world's y upwards.
std::string point(Point p) { return number(p.x * scale) + "," + number(-p.y * scale); }

}  // namespace

int main() {
  SegmentData planet;
  appendOrders(planet, storedStream(ShapeId::Planet));
  if (planet.primitives.empty()) {
    std::fprintf(stderr, "make_icon: the shape library has no planet\n");
    return 1;
  }

  std::string svg;
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<!-- Written by tools/make_icon.cpp from the planet of the shape library. -->\n";
  svg +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"-128 -128 256 "
      "256\">\n";
  svg += "  <rect x=\"-128\" y=\"-128\" width=\"256\" height=\"256\" rx=\"36\" fill=\"#000000\"/>\n";
  uint32_t colour = 0xFFFFFF;
  for (const Primitive& primitive : planet.primitives) {
    switch (primitive.kind) {
      case PrimitiveKind::Colour:
        colour = static_cast<uint32_t>(primitive.value[0]);
        break;
      case PrimitiveKind::Arc: {
        const Point centre = planet.points[primitive.first];
        const double multiplier = primitive.value[4] / 65536.0;
        const double rx = primitive.value[0] * multiplier * scale;
        const double ry = primitive.value[1] * multiplier * scale;
        // The ocean is only a line in the game; a dim fill keeps the planet a planet when small.
        svg += "  <ellipse cx=\"" + number(centre.x * scale) + "\" cy=\"" + number(-centre.y * scale) +
               "\" rx=\"" + number(rx) + "\" ry=\"" + number(ry) + "\" fill=\"" +
               hexColour((colour >> 2) & 0x3F3F3F) + "\" stroke=\"" + hexColour(colour) +
               "\" stroke-width=\"" + number(oceanWidth) + "\"/>\n";
        break;
      }
      case PrimitiveKind::Figure: {
        svg += "  <polyline fill=\"none\" stroke=\"" + hexColour(colour) + "\" stroke-width=\"" +
               number(landWidth) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"";
        for (uint32_t i = 0; i < primitive.count; ++i) {
          if (i) svg += ' ';
          svg += point(planet.points[primitive.first + i]);
        }
        svg += "\"/>\n";
        break;
      }
      default:
        break;
    }
  }
  svg += "</svg>\n";
  std::fputs(svg.c_str(), stdout);
  return 0;
}
