// Segment ids of the shape library that the hostile kinds draw.
#pragma once

#include <cstdint>

inline constexpr int32_t dartSegment = 3;
inline constexpr int32_t arrowheadSegment = 7;
inline constexpr int32_t spikedDiamondSegment = 8;
inline constexpr int32_t doublePentagonSegment = 9;
inline constexpr int32_t asteroidSegment = 10;
inline constexpr int32_t asteriskSegment = 11;
inline constexpr int32_t triangleSegment = 14;
inline constexpr int32_t triangleOrbSegment = 15;
inline constexpr int32_t heptagramSegment = 19;
inline constexpr int32_t catHeadSegment = 20;
