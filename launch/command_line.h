// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The command line of both programs: --help, --version and each program's own options.
#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

struct ProgramOption {
  const char* name;         // without the leading "--"
  const char* description;  // one sentence for --help
};

struct ProgramInfo {
  const char* name;     // the executable's name, as the user types it
  const char* summary;  // what --help says the program is
  std::span<const ProgramOption> options;
  // The name --help gives the one file the program may be handed; null: it takes none.
  const char* fileArgument = nullptr;
  const char* fileDescription = nullptr;
  // Said after the options and arguments (the game's keys); null: nothing.
  const char* moreHelp = nullptr;
};

// What reading a command line decided: run with these options, or end with a status after
// printing `output` (to standard output for 0, to standard error otherwise).
struct CommandLine {
  bool run = true;
  int exitStatus = 0;
  std::string output;
  std::set<std::string> options;  // the program's own options that were given
  std::string file;               // the file handed to the program, as the command line had it
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program);

// parseCommandLine on the process's arguments; ends the process when the command line says so.
// Needs no display, so --help and --version work anywhere.
std::set<std::string> readCommandLine(int argc, char** argv, const ProgramInfo& program);
// The same, with the file the program was handed.
CommandLine readWholeCommandLine(int argc, char** argv, const ProgramInfo& program);

// The release the programs report.
const char* releaseVersion();
