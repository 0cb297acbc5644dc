// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The stored help pages turned into the text the help window shows.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

class GameWindow;

// A page's bytes (code page 437) as text: carriage returns and line feeds are dropped, 0x19 is a
// line break, a form feed ends the page.
QString helpTextFromBytes(std::span<const uint8_t> bytes);

// The text of the page stored as resource `resourceId` (type 256); reports "Error loading
// resource." and gives nothing when the program holds no such page.
std::optional<QString> loadHelpText(int resourceId, GameWindow& errors);
