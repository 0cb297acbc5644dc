// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The shape library's drawing-order streams, stored as shape resources, one figure per shape.
#include "render/shape_data.h"

#include "render/order_builder.h"

namespace {

using namespace orders;

// The figures are laid out as the rows of the shape table.
// clang-format off

// Every stream begins with exclusive-or mix and the background left alone (added by shapeStream).
// The template argument is the stream's stored length in bytes.

// Segment 1.
constexpr auto planet = shapeStream<326>(
    colour(0x007FFF), circle(0, 0, 90),
    colour(0x00BF00),
    polyline({{-20, -20}, {0, 0}, {-20, 20}, {-10, 40}, {-40, 50}, {-40, 60}, {-30, 70},
              {-10, 60}, {20, 70}, {40, 60}, {30, 50}, {30, 20}, {20, 30}, {10, 30}, {0, 20},
              {20, -10}, {40, -10}, {20, -30}, {10, -70}, {0, -70}, {-20, -20}}),
    polyline({{-70, 50}, {-60, 30}, {-70, -10}, {-60, -30}, {-75, -45}}),
    polyline({{70, 20}, {60, 20}, {70, 40}, {70, 30}, {80, 20}, {70, 10}, {70, 20}}));

// Segment 2.
constexpr auto blast = shapeStream<44>(
    colour(0xFF0000), circle(0, 0, 40));

// Segment 3.
constexpr auto dart = shapeStream<54>(
    colour(0x3FBFFF),
    polyline({{30, 0}, {-30, -30}, {-10, 0}, {-30, 30}, {30, 0}}));

// Segment 4; no colour of its own.
constexpr auto sparksSmall = shapeStream<204>(
    dots({{10, -30}, {-70, -10}, {-20, -30}, {-50, 20}, {-40, -80}, {20, 50}, {0, 20}, {-20, 70},
          {-10, -10}, {60, 0}}));

// Segment 5; no colour of its own.
constexpr auto sparksMedium = shapeStream<284>(
    dots({{20, -60}, {-10, 20}, {-40, -130}, {-70, 40}, {-30, -80}, {140, 50}, {0, 20},
          {-120, 70}, {50, -10}, {80, 0}, {60, -30}, {-100, -40}, {30, 110}, {-80, -10}}));

// Segment 7.
constexpr auto arrowhead = shapeStream<62>(
    colour(0xFF00FF),
    polyline({{-30, -30}, {-20, 0}, {-30, 30}, {30, 10}, {30, -10}, {-30, -30}}));

// Segment 8.
constexpr auto spikedDiamond = shapeStream<134>(
    colour(0xFFBF00),
    polyline({{0, -20}, {-20, 0}, {0, 20}, {20, 0}, {0, -20}}),
    element(lineAt({{-10, -10}, {-20, -20}}),
            lineAt({{10, 10}, {20, 20}}),
            lineAt({{-10, 10}, {-20, 20}}),
            lineAt({{10, -10}, {20, -20}})));

// Segment 9.
constexpr auto doublePentagon = shapeStream<114>(
    colour(0xBF7FFF),
    polyline({{50, -10}, {0, -50}, {-50, -10}, {-30, 40}, {30, 40}, {50, -10}}),
    polyline({{-30, 10}, {0, 30}, {30, 10}, {20, -20}, {-20, -20}, {-30, 10}}));

// Segment 10.
constexpr auto asteroid = shapeStream<102>(
    colour(0xBFBFBF),
    polyline({{40, 40}, {0, 50}, {-20, 30}, {-40, 20}, {-50, -10}, {-30, -30}, {10, -50},
              {40, -40}, {40, -10}, {50, 10}, {40, 40}}));

// Segment 11.
constexpr auto asterisk = shapeStream<90>(
    colour(0xFFFF00),
    element(lineAt({{20, 0}, {-20, 0}}),
            lineAt({{0, 20}, {0, -20}}),
            lineAt({{10, 10}, {-10, -10}}),
            lineAt({{-10, 10}, {10, -10}})));

// Segment 13; drawn in the colour of the shield's strength.
constexpr auto shield = shapeStream<38>(
    circle(0, 0, 140));

// Segment 14.
constexpr auto triangle = shapeStream<46>(
    colour(0xFF00BF),
    polyline({{30, 0}, {-30, -30}, {-30, 30}, {30, 0}}));

// Segment 15.
constexpr auto triangleOrb = shapeStream<80>(
    colour(0xBFFF00),
    polyline({{-20, -35}, {40, 0}, {-20, 35}, {-20, -35}}),
    circle(0, 0, 15));

// Segment 16.
constexpr auto neighbourPlanet = shapeStream<278>(
    colour(0x007FFF), circle(0, 0, 90),
    colour(0xFFBF00),
    polyline({{-20, -20}, {40, -20}, {50, -50}, {60, -40}, {70, -30}, {60, -20}, {70, 20},
              {60, 40}, {50, 30}, {20, 30}, {-10, 20}, {-10, 40}, {-30, 20}, {-60, 10},
              {-70, 0}, {-20, -20}}),
    polyline({{0, 70}, {40, 60}, {30, 50}, {-10, 60}, {0, 70}}),
    polyline({{-10, -40}, {0, -40}, {-10, -60}, {-20, -40}, {-10, -30}, {-10, -40}}));

// Segment 17.
constexpr auto solarCollector = shapeStream<70>(
    colour(0xFFFF00),
    polyline({{40, 30}, {30, 30}, {-30, -30}, {-30, -40}, {-40, -30}, {30, 40}, {40, 30}}));

// Segment 18.
constexpr auto escapeShip = shapeStream<334>(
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
    polyline({{-60, 20}, {-65, 20}, {-65, -20}, {-60, -20}}));

// Segment 19.
constexpr auto heptagram = shapeStream<78>(
    colour(0xBFBFFF),
    polyline({{39, 9}, {0, -40}, {-39, 9}, {17, 36}, {31, -25}, {-31, -25}, {-17, 36},
              {39, 9}}));

// Segment 20. The ears are stored as one-point line orders, one per stroke.
constexpr auto catHead = shapeStream<164>(
    colour(0xFFFFFF), circle(0, 0, 30),
    polylineStepwise({{15, 27}, {20, 36}, {24, 20}}),
    polylineStepwise({{-15, 27}, {-20, 36}, {-24, 20}}),
    dots({{11, 13}, {-11, 13}}),
    polyline({{6, -13}, {-6, -13}}));

// Segment 100; no colour of its own. The translations accumulate: each letter
// starts where the one before it started, moved on in world units whatever the object's scale.
constexpr auto meowLogo = shapeStream<344>(
    translate(0, 0),  // M
    polyline({{0, 0}, {0, 80}, {30, 50}, {60, 80}, {60, 0}}),
    translate(45, 0),  // E
    polyline({{40, 0}, {0, 0}, {0, 80}, {40, 80}}),
    polyline({{0, 40}, {20, 40}}),
    translate(35, 0),  // O
    polyline({{0, 10}, {0, 70}, {10, 80}, {40, 80}, {50, 70}, {50, 10}, {40, 0}, {10, 0},
              {0, 10}}),
    translate(40, 0),  // W
    polyline({{0, 80}, {20, 0}, {40, 30}, {60, 0}, {80, 80}}));

// Segment 109; no colour of its own. The stored length (274) leaves room for the
// unit arc parameters once: the eyes reuse those the face set.
constexpr auto catFace = shapeStream<274>(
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
    polyline({{20, -40}, {-20, -40}}));

constexpr ResourceEntry shapeTable[] = {
    {resourceTypeShape, 1000, planet},
    {resourceTypeShape, 1001, shield},
    {resourceTypeShape, 1002, blast},
    {resourceTypeShape, 1003, dart},
    {resourceTypeShape, 1004, triangle},
    {resourceTypeShape, 1005, arrowhead},
    {resourceTypeShape, 1006, spikedDiamond},
    {resourceTypeShape, 1007, triangleOrb},
    {resourceTypeShape, 1008, doublePentagon},
    {resourceTypeShape, 1009, asterisk},
    {resourceTypeShape, 1010, asteroid},
    {resourceTypeShape, 1011, sparksSmall},
    {resourceTypeShape, 1012, sparksMedium},
    {resourceTypeShape, 1013, catFace},
    {resourceTypeShape, 1014, neighbourPlanet},
    {resourceTypeShape, 1015, solarCollector},
    {resourceTypeShape, 1016, meowLogo},
    {resourceTypeShape, 1017, escapeShip},
    {resourceTypeShape, 1018, heptagram},
    {resourceTypeShape, 1019, catHead},
};

// clang-format on

}  // namespace

std::span<const ResourceEntry> shapeResources() { return shapeTable; }

void registerShapeResources() { registerResources(shapeTable); }
