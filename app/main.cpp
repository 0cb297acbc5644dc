// The game program's entry.
#include "shell/program.h"

int main(int argc, char** argv) { return runTibbon(argc, argv); }
