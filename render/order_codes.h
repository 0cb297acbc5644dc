// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The drawing-order codes of the streams that the surface reads and the shape library stores.
#pragma once

#include <cstdint>

enum OrderCode : uint8_t {
  orderNoOp = 0x00,
  orderSetMix = 0x0C,
  orderSetBackMix = 0x0D,
  orderSetCurrentPosition = 0x21,
  orderSetArcParams = 0x22,
  orderSetModelTransform = 0x24,
  orderEndElement = 0x49,
  orderPolyLineAtCurrent = 0x81,
  orderFullArcAtCurrent = 0x87,
  orderSetIndexColour = 0xA6,
  orderPolyLineAtGiven = 0xC1,
  orderBeginElement = 0xD2,
};

// The type a begin-element order gives the shapes' elements.
inline constexpr int32_t orderElementType = 193;
