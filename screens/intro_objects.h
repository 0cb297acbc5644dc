// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The still pictures of the introduction story: one shape each, never moving, on no collision list.
#pragma once

#include <cstdint>

#include "world/game_object.h"

// How a picture is drawn: its shape, its scale on both axes, and its colour where the shape takes
// the drawing object's colour.
struct PictureStyle {
  int32_t segmentId;
  int32_t radius;
  int32_t scale;
  bool hasColour;
  uint32_t colour;
  bool reportsDrawFailure;
};

class IntroPicture : public GameObject {
 public:
  ~IntroPicture() override;
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}

 protected:
  IntroPicture(World& w, const PictureStyle& style, int32_t startX, int32_t startY);

 private:
  const PictureStyle& style_;
};

// The MEOW of the Tibbons' old broadcasts.
class IntroLogo final : public IntroPicture {
 public:
  IntroLogo(World& w, int32_t startX, int32_t startY);
};

// The dog-people's solar collector, aimed at ZAVO by mistake.
class IntroCollector final : public IntroPicture {
 public:
  IntroCollector(World& w, int32_t startX, int32_t startY);
};

// The dog-people's planet.
class IntroNeighbour final : public IntroPicture {
 public:
  IntroNeighbour(World& w, int32_t startX, int32_t startY);
};

// The Tibbon whom the story introduces first.
class IntroCatFace final : public IntroPicture {
 public:
  IntroCatFace(World& w, int32_t startX, int32_t startY);
};

extern const PictureStyle introLogoStyle;
extern const PictureStyle introCollectorStyle;
extern const PictureStyle introNeighbourStyle;
extern const PictureStyle introCatFaceStyle;
