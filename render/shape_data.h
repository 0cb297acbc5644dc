// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The shape library's stored drawing-order streams: the resources of type 257.
#pragma once

#include <span>

#include "platform/resources.h"

std::span<const ResourceEntry> shapeResources();
// Makes the streams visible to findResource; the shape library does it before it loads them.
void registerShapeResources();
