// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The game program's entry.
#include "shell/program.h"

int main(int argc, char** argv) { return runTibbon(argc, argv); }
