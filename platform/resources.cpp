// Looks resources up across the sections of the program's resource table.
#include "platform/resources.h"

#include <initializer_list>

std::span<const uint8_t> findResource(int type, int id) {
  for (auto section : {shapeResources(), soundResources(), helpResources()}) {
    for (const ResourceEntry& entry : section) {
      if (entry.type == type && entry.id == id) return entry.data;
    }
  }
  return {};
}
