// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The registered sections of the program's resource table and the lookup across them.
#include "platform/resources.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the program's one resource
// table, which each data library adds its section to before any lookup.
std::mutex sectionsLock;
std::vector<std::span<const ResourceEntry>> sections;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

void registerResources(std::span<const ResourceEntry> section) {
  std::lock_guard guard(sectionsLock);
  const bool known = std::any_of(sections.begin(), sections.end(), [&](std::span<const ResourceEntry> s) {
    return s.data() == section.data();
  });
  if (!known) sections.push_back(section);
}

std::span<const uint8_t> findResource(int type, int id) {
  std::lock_guard guard(sectionsLock);
  for (auto section : sections) {
    for (const ResourceEntry& entry : section) {
      if (entry.type == type && entry.id == id) return entry.data;
    }
  }
  return {};
}
