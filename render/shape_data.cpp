// The shape library's drawing-order streams (resource type 257).
#include "platform/resources.h"

std::span<const ResourceEntry> shapeResources() { return {}; }
