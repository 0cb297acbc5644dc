// The program's resources: byte arrays compiled into the executable, looked up by (type, id).
#pragma once

#include <cstdint>
#include <span>

inline constexpr int resourceTypeShape = 257;
inline constexpr int resourceTypeSound = 102;
inline constexpr int resourceTypeHelp = 256;

struct ResourceEntry {
  int type;
  int id;
  std::span<const uint8_t> data;
};

// Empty when the program holds no such resource.
std::span<const uint8_t> findResource(int type, int id);

// The sections of the resource table, each defined beside its data.
std::span<const ResourceEntry> shapeResources();
std::span<const ResourceEntry> soundResources();
std::span<const ResourceEntry> helpResources();
