// The live launched-object count.
#include "hostiles/hostile_count.h"

int16_t liveHostileCount = 0;
