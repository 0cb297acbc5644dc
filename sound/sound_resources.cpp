// Registering the stored sounds with the program's resource table.
#include "sound/sound_resources.h"

void registerSoundResources() { registerResources(soundResources()); }
