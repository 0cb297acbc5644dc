// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The shape library: each shape's segment, name and drawing-order stream, in the order they are built.
#include "render/shape_library.h"

namespace {

using namespace orders;

// Every stream begins with exclusive-or mix and the background left alone (added by shapeStream).
// clang-format off
constexpr LibraryShape shapeTable[] = {
    {ShapeId::Planet, "Planet", shapeStream(
        colour(0x007FFF), circle(0, 0, 90),
        colour(0x00BF00),
        polyline({{-20, -20}, {0, 0}, {-20, 20}, {-10, 40}, {-40, 50}, {-40, 60}, {-30, 70},
                  {-10, 60}, {20, 70}, {40, 60}, {30, 50}, {30, 20}, {20, 30}, {10, 30}, {0, 20},
                  {20, -10}, {40, -10}, {20, -30}, {10, -70}, {0, -70}, {-20, -20}}),
        polyline({{-70, 50}, {-60, 30}, {-70, -10}, {-60, -30}, {-75, -45}}),
        polyline({{70, 20}, {60, 20}, {70, 40}, {70, 30}, {80, 20}, {70, 10}, {70, 20}}))},

    {ShapeId::NeighbourPlanet, "NeighbourPlanet", shapeStream(
        colour(0x007FFF), circle(0, 0, 90),
        colour(0xFFBF00),
        polyline({{-20, -20}, {40, -20}, {50, -50}, {60, -40}, {70, -30}, {60, -20}, {70, 20},
                  {60, 40}, {50, 30}, {20, 30}, {-10, 20}, {-10, 40}, {-30, 20}, {-60, 10},
                  {-70, 0}, {-20, -20}}),
        polyline({{0, 70}, {40, 60}, {30, 50}, {-10, 60}, {0, 70}}),
        polyline({{-10, -40}, {0, -40}, {-10, -60}, {-20, -40}, {-10, -30}, {-10, -40}}))},

    // Drawn in the colour of the shield's strength.
    {ShapeId::Shield, "Shield", shapeStream(
        circle(0, 0, 140))},

    // The ears are stored as one-point line orders, one per stroke.
    {ShapeId::CatHead, "CatHead", shapeStream(
        colour(0xFFFFFF), circle(0, 0, 30),
        polylineStepwise({{15, 27}, {20, 36}, {24, 20}}),
        polylineStepwise({{-15, 27}, {-20, 36}, {-24, 20}}),
        dots({{11, 13}, {-11, 13}}),
        polyline({{6, -13}, {-6, -13}}))},

    {ShapeId::Blast, "Blast", shapeStream(
        colour(0xFF0000), circle(0, 0, 40))},

    {ShapeId::Dart, "Dart", shapeStream(
        colour(0x3FBFFF),
        polyline({{30, 0}, {-30, -30}, {-10, 0}, {-30, 30}, {30, 0}}))},

    {ShapeId::Triangle, "Triangle", shapeStream(
        colour(0xFF00BF),
        polyline({{30, 0}, {-30, -30}, {-30, 30}, {30, 0}}))},

    {ShapeId::Heptagram, "Heptagram", shapeStream(
        colour(0xBFBFFF),
        polyline({{39, 9}, {0, -40}, {-39, 9}, {17, 36}, {31, -25}, {-31, -25}, {-17, 36},
                  {39, 9}}))},

    {ShapeId::TriangleOrb, "TriangleOrb", shapeStream(
        colour(0xBFFF00),
        polyline({{-20, -35}, {40, 0}, {-20, 35}, {-20, -35}}),
        circle(0, 0, 15))},

    {ShapeId::Arrowhead, "Arrowhead", shapeStream(
        colour(0xFF00FF),
        polyline({{-30, -30}, {-20, 0}, {-30, 30}, {30, 10}, {30, -10}, {-30, -30}}))},

    {ShapeId::SpikedDiamond, "SpikedDiamond", shapeStream(
        colour(0xFFBF00),
        polyline({{0, -20}, {-20, 0}, {0, 20}, {20, 0}, {0, -20}}),
        element(lineAt({{-10, -10}, {-20, -20}}),
                lineAt({{10, 10}, {20, 20}}),
                lineAt({{-10, 10}, {-20, 20}}),
                lineAt({{10, -10}, {20, -20}})))},

    {ShapeId::DoublePentagon, "DoublePentagon", shapeStream(
        colour(0xBF7FFF),
        polyline({{50, -10}, {0, -50}, {-50, -10}, {-30, 40}, {30, 40}, {50, -10}}),
        polyline({{-30, 10}, {0, 30}, {30, 10}, {20, -20}, {-20, -20}, {-30, 10}}))},

    {ShapeId::Asterisk, "Asterisk", shapeStream(
        colour(0xFFFF00),
        element(lineAt({{20, 0}, {-20, 0}}),
                lineAt({{0, 20}, {0, -20}}),
                lineAt({{10, 10}, {-10, -10}}),
                lineAt({{-10, 10}, {10, -10}})))},

    {ShapeId::Asteroid, "Asteroid", shapeStream(
        colour(0xBFBFBF),
        polyline({{40, 40}, {0, 50}, {-20, 30}, {-40, 20}, {-50, -10}, {-30, -30}, {10, -50},
                  {40, -40}, {40, -10}, {50, 10}, {40, 40}}))},

    // No colour of its own.
    {ShapeId::SparksSmall, "SparksSmall", shapeStream(
        dots({{10, -30}, {-70, -10}, {-20, -30}, {-50, 20}, {-40, -80}, {20, 50}, {0, 20}, {-20, 70},
              {-10, -10}, {60, 0}}))},

    // No colour of its own.
    {ShapeId::SparksMedium, "SparksMedium", shapeStream(
        dots({{20, -60}, {-10, 20}, {-40, -130}, {-70, 40}, {-30, -80}, {140, 50}, {0, 20},
              {-120, 70}, {50, -10}, {80, 0}, {60, -30}, {-100, -40}, {30, 110}, {-80, -10}}))},

    // Fifty dots drawn at random as the library is built; no colour of its own.
    {ShapeId::SparksLarge, "SparksLarge", {}},

    // No colour of its own. The eyes reuse the unit arc parameters the face set.
    {ShapeId::CatFace, "CatFace", shapeStream(
        circle(0, 0, 90),
        polylineStepwise({{50, 80}, {60, 110}, {70, 60}}),
        polylineStepwise({{-50, 80}, {-60, 110}, {-70, 60}}),
        element(lineAt({{20, 10}, {130, 20}}),
                lineAt({{20, 0}, {150, 0}}),
                lineAt({{20, -10}, {130, -20}})),
        element(lineAt({{-20, 10}, {-130, 20}}),
                lineAt({{-20, 0}, {-150, 0}}),
                lineAt({{-20, -10}, {-130, -20}})),
        circleOnSetArc(30, 40, 5),
        circleOnSetArc(-30, 40, 5),
        polyline({{20, -40}, {-20, -40}}))},

    {ShapeId::SolarCollector, "SolarCollector", shapeStream(
        colour(0xFFFF00),
        polyline({{40, 30}, {30, 30}, {-30, -30}, {-30, -40}, {-40, -30}, {30, 40}, {40, 30}}))},

    // No colour of its own. The translations accumulate: each letter starts where the one before it started, moved on in world units whatever the object's scale.
    {ShapeId::MeowLogo, "MeowLogo", shapeStream(
        translate(0, 0),  // M
        polyline({{0, 0}, {0, 80}, {30, 50}, {60, 80}, {60, 0}}),
        translate(45, 0),  // E
        polyline({{40, 0}, {0, 0}, {0, 80}, {40, 80}}),
        polyline({{0, 40}, {20, 40}}),
        translate(35, 0),  // O
        polyline({{0, 10}, {0, 70}, {10, 80}, {40, 80}, {50, 70}, {50, 10}, {40, 0}, {10, 0},
                  {0, 10}}),
        translate(40, 0),  // W
        polyline({{0, 80}, {20, 0}, {40, 30}, {60, 0}, {80, 80}}))},

    {ShapeId::EscapeShip, "EscapeShip", shapeStream(
        colour(0xBFBFBF),
        polyline({{70, -20}, {70, 20}, {50, 40}, {0, 40}, {-10, 50}, {-70, 50}, {-60, 20},
                  {-60, -20}, {-70, -50}, {-10, -50}, {0, -40}, {50, -40}, {70, -20}}),
        colour(0xFFFFFF),
        polyline({{60, -10}, {60, 10}, {40, 20}, {20, 20}, {10, 10}, {10, -10}, {20, -20},
                  {40, -20}, {60, -10}}),
        polyline({{-50, 10}, {-10, 10}, {-50, 30}, {-50, 10}}),
        polyline({{-50, -10}, {-10, -10}, {-50, -30}, {-50, -10}}),
        polyline({{-10, 0}, {-50, 0}}),
        colour(0xFF0000),
        polyline({{-60, 20}, {-65, 20}, {-65, -20}, {-60, -20}}))},
};
// clang-format on

}  // namespace

std::span<const LibraryShape> libraryShapes() { return shapeTable; }
