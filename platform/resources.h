// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The program's resources: byte arrays compiled into the executable, looked up by (type, id).
#pragma once

#include <cstdint>
#include <span>

inline constexpr int resourceTypeSound = 102;
inline constexpr int resourceTypeHelp = 256;

struct ResourceEntry {
  int type;
  int id;
  std::span<const uint8_t> data;
};

// Empty when the program holds no such resource.
std::span<const uint8_t> findResource(int type, int id);

// Adds a section to the table that findResource searches. The layer that owns a section (shapes,
// sounds, help pages) registers it before it first looks one of them up, so this layer needs to
// know none of them; a section registered again is kept once.
void registerResources(std::span<const ResourceEntry> section);
