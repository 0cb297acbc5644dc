// The game program's entry.
#include "shell/program.h"

int main(int, char** argv) { return runTibbon(argv[0]); }
