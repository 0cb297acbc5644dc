// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The high-score name entry's character filter.
#include "screens/name_filter.h"

#include "world/stroke_font.h"

int nameCharFilter(uint32_t character) {
  // Upper-casing is plain ASCII: every character the font draws is ASCII.
  if (character >= 'a' && character <= 'z') character -= 'a' - 'A';
  const unsigned index = character < 128 ? character : 0;
  if (strokeFont.glyphs[index].empty()) return droppedCharacter;
  return static_cast<int>(character);
}
