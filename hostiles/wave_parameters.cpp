// The settings of the wave in play.
#include "hostiles/wave_parameters.h"

int32_t speedLevel = 0;
