// The player's blast (placeholder until the world is built).
#include "core/blast.h"

int16_t liveBlasts = 0;

void fireBlast(Point) {}
