// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Reading the game's own texts and hostiles back from a picture of the client area: each
// candidate text is drawn exactly as the game draws it and compared pixel by pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class World;

// A client area as the window shows it: 0x00RRGGBB, rows top first.
struct Screen {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Where and how the game would draw a text: centred on x = 0 or with its left end at x.
struct TextPlace {
  bool centered;
  int32_t x, y, scale;
  uint32_t colour;
};

// Stars and other texts may cross a few of a text's pixels; a different text misses many.
inline constexpr double textShownShare = 0.9;

// The share of the text's pixels that show its colour on the screen, 0..1. Draws the text into
// the game surface, which must have the screen's size and view, and erases it again, so a
// surface in use keeps its picture.
double textMatch(World& w, const Screen& screen, const TextPlace& place, const std::string& text);
bool textShown(World& w, const Screen& screen, const TextPlace& place, const std::string& text);

std::string restartCodeOf(uint32_t wave, uint32_t shield);
// The restart code of that wave (with whichever shield) that the screen shows where the game
// puts it, if any.
std::optional<std::string> restartCodeShown(World& w, const Screen& screen, uint32_t wave);

struct ClientPixel {
  int x, y;  // from the bottom-left, as the game counts window pixels
};
// The hostile of that colour nearest the planet (outside the shield), and a point `lead` world
// units further in on its way to the centre.
std::optional<ClientPixel> aimAt(const Screen& screen, uint32_t colour, int lead);
