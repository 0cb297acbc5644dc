// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Texts matched by drawing them as the game does, restart codes among the 101 shields, and aim.
#include "tools/screen_reading.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "render/surface.h"
#include "screens/restart_code.h"
#include "world/text_objects.h"

namespace {

// No text of the game uses this segment, so reading never disturbs one that is on the screen.
constexpr int32_t readerSegment = 200;

// Where the wave-ended screen shows the code.
constexpr TextPlace restartCodePlace{true, 0, -500, 0x10000, 0xFF7F7F};

}  // namespace

double textMatch(World& w, const Screen& screen, const TextPlace& place, const std::string& text) {
  const std::vector<uint32_t> before(w.surface().backBuffer());
  // Drawn with exclusive-or at creation, erased again by the destructor.
  std::unique_ptr<GameObject> drawn;
  if (place.centered)
    drawn =
        std::make_unique<CenteredText>(w, readerSegment, text.c_str(), place.colour, place.y, place.scale);
  else
    drawn = std::make_unique<PlacedText>(w, readerSegment, text.c_str(), place.colour, place.x, place.y,
                                         place.scale);
  listObject(*drawn);
  const PixelBuffer& after = w.surface().backBuffer();
  int lit = 0;
  int shown = 0;
  for (size_t i = 0; i < after.size() && i < screen.pixels.size(); ++i) {
    if (after[i] == before[i]) continue;
    ++lit;
    if (screen.pixels[i] == place.colour) ++shown;
  }
  return lit ? static_cast<double>(shown) / lit : 0.0;
}

bool textShown(World& w, const Screen& screen, const TextPlace& place, const std::string& text) {
  return textMatch(w, screen, place, text) >= textShownShare;
}

std::string restartCodeOf(uint32_t wave, uint32_t shield) {
  char code[7];
  encodeRestartCode(wave, shield, code);
  return code;
}

std::optional<std::string> restartCodeShown(World& w, const Screen& screen, uint32_t wave) {
  std::string best;
  double bestMatch = 0;
  for (uint32_t shield = 0; shield <= 100; ++shield) {
    const std::string code = restartCodeOf(wave, shield);
    const double m = textMatch(w, screen, restartCodePlace, code);
    if (m > bestMatch) {
      bestMatch = m;
      best = code;
    }
  }
  if (bestMatch < textShownShare) return std::nullopt;
  return best;
}

std::optional<ClientPixel> aimAt(const Screen& screen, uint32_t colour, int lead) {
  const int cx = screen.width / 2;
  const int cy = screen.height - 1 - screen.width / 2;  // the world origin's row, from the top
  const double unitsPerPixel = 2000.0 / screen.width;
  const double shieldPixels = 170 / unitsPerPixel;
  double nearest = 1e9;
  int nx = 0, ny = 0;
  for (int row = 0; row < screen.height; ++row) {
    for (int col = 0; col < screen.width; ++col) {
      if (screen.pixels[static_cast<size_t>(row) * screen.width + col] != colour) continue;
      const double d = std::hypot(col - cx, row - cy);
      if (d > shieldPixels && d < nearest) {
        nearest = d;
        nx = col;
        ny = row;
      }
    }
  }
  if (nearest > 1e8) return std::nullopt;
  const double keep = std::max(0.0, (nearest - lead / unitsPerPixel) / nearest);
  return ClientPixel{cx + static_cast<int>((nx - cx) * keep),
                     screen.height - 1 - (cy + static_cast<int>((ny - cy) * keep))};
}
