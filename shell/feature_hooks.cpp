// The not-yet-built features, each an empty step in its place.
#include "shell/feature_hooks.h"

bool checkRestartCodeTables() { return true; }
void restartCommand() {}
void runSoundDialog() {}
void startSound() {}
void shutSoundDown() {}
void playGameSound(int, bool) {}
void runHighScoreNameDialog() {}
void showHelpWindow() {}
