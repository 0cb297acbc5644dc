// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The text objects of the playfield, each drawing a stroke-font segment that it owns.
#pragma once

#include <cstdint>

#include "world/game_object.h"

// The segment that holds each text, like the shape ids: a text builds its segment when it is
// made, so two texts on the screen at once never share one.
enum class TextSegment : int32_t {
  // Handed out in turn to the popup texts (see `takePopupSegment`).
  FirstPopup = 60,
  LastPopup = 79,
  // The status display.
  WaveLabel = 101,
  ScoreLabel = 102,
  WaveNumber = 103,
  ScoreNumber = 104,
  ShieldLabel = 105,
  ShieldPercent = 106,
  // The pause's two texts.
  Paused = 107,
  Resume = 108,
  HighScoresTitle = 110,
  // The lines of the screens around the waves, the title, the introduction and the high scores.
  Line1 = 111,
  Line2 = 112,
  Line3 = 113,
  Line4 = 114,
  Line5 = 115,
};

constexpr int32_t segmentOf(TextSegment id) { return static_cast<int32_t>(id); }

// What every text kind shares: it builds its own segment from the text at creation, draws it
// scaled and placed at (x, y) in its colour, and deletes the segment once the image is erased.
class TextObject : public GameObject {
 public:
  ~TextObject() override;
  // The centred and placed texts only come back after a repaint; the others have ticks of their own.
  void tick() override;
  void draw() override;
  void collide(GameObject*) override {}
  int32_t scale;
  uint32_t colour;

 protected:
  TextObject(World& w, int32_t segment, const char* text, uint32_t initialColour, int32_t startX,
             int32_t startY, int32_t textScale);
};

class BlinkingText final : public TextObject {
 public:
  BlinkingText(World& w, int32_t segment, const char* text, uint32_t initialColour, int32_t startY,
               int32_t textScale, int32_t finalAge);
  void tick() override;
  int32_t lastAge;
};

// A short-lived text in a new colour of `sparklePalette` each tick; its segment comes from the pool.
class SparkleText final : public TextObject {
 public:
  SparkleText(World& w, const char* text, int32_t startX, int32_t startY, int32_t textScale,
              int32_t ticksToLive);
  void tick() override;
  int32_t ticksLeft;
};

class FadingText final : public TextObject {
 public:
  FadingText(World& w, int32_t segment, const char* text, uint32_t initialColour, int32_t startY,
             int32_t textScale, int32_t ticksToLive);
  void tick() override;
  int32_t ticksLeft;
};

class CenteredText final : public TextObject {
 public:
  CenteredText(World& w, int32_t segment, const char* text, uint32_t initialColour, int32_t startY,
               int32_t textScale);
};

class PlacedText final : public TextObject {
 public:
  PlacedText(World& w, int32_t segment, const char* text, uint32_t initialColour, int32_t startX,
             int32_t startY, int32_t textScale);
};
