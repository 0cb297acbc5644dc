// The settings of the wave in play (only what the game start and stop need so far).
#pragma once

#include <cstdint>

extern int32_t speedLevel;
