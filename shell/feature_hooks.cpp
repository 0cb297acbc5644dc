// The not-yet-built features, each an empty step in its place.
#include "shell/feature_hooks.h"

void runSoundDialog() {}
void startSound() {}
void shutSoundDown() {}
void playGameSound(int, bool) {}
void showHelpWindow() {}
