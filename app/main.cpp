// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game program's entry.
#include "shell/program.h"

// The program owns the run's parts; it outlives the application it makes.
int main(int argc, char** argv) {
  Program program;
  return program.run(argc, argv);
}
