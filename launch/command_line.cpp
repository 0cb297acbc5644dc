// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The command line of both programs, read with Qt's parser before any window system is touched.
#include "launch/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

// Turns the arguments and a ProgramInfo table into a CommandLine. parseCommandLine only decides
// and builds text; readWholeCommandLine prints that text and ends the process when `run` is false,
// and readCommandLine passes on just its options. A parse error wins over --help, and --help over
// --version.
const char* releaseVersion() { return TIBBON_RELEASE; }

CommandLine parseCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(program.summary));
  // Our own help and version options: Qt's would also offer --help-all with Qt's own options,
  // which these programs do not take.
  const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
  const QCommandLineOption version({"v", "version"}, "Show the version and exit.");
  parser.addOption(help);
  parser.addOption(version);
  // Without a value name each option is a plain flag, so `--name=value` is a parse error.
  for (const ProgramOption& option : program.options)
    parser.addOption(
        QCommandLineOption(QString::fromUtf8(option.name), QString::fromUtf8(option.description)));

  if (program.fileArgument)
    parser.addPositionalArgument(QString::fromUtf8(program.fileArgument),
                                 QString::fromUtf8(program.fileDescription),
                                 QStringLiteral("[%1]").arg(QString::fromUtf8(program.fileArgument)));
  QStringList list;
  // The local 8-bit decoding here is reversed for the file name below, since the file is opened by
  // its bytes and not by UTF-8 text.
  for (const std::string& argument : arguments) list << QString::fromLocal8Bit(argument.c_str());
  const QString name = QString::fromUtf8(program.name);
  CommandLine result;
  const qsizetype filesTaken = program.fileArgument ? 1 : 0;
  // The parser itself accepts extra file names, so they are counted here. With one file allowed
  // and `a b` given, two exceed one and the message names at(1), `b`. A failed parse has its own
  // error text, so at() is reached only when a surplus argument exists.
  if (!parser.parse(list) || parser.positionalArguments().size() > filesTaken) {
    const QString why =
        parser.errorText().isEmpty()
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().at(filesTaken))
            : parser.errorText();
    result = {false, 2, (name + ": " + why + " Try '" + name + " --help'.\n").toStdString(), {}, {}};
    return result;
  }
  if (parser.isSet(help)) {
    // Without an application object the parser cannot know the program's name.
    QString text = parser.helpText().replace(QStringLiteral("<executable_name>"), name);
    if (program.moreHelp) text += QStringLiteral("\n") + QString::fromUtf8(program.moreHelp);
    return {false, 0, text.toStdString(), {}, {}};
  }
  if (parser.isSet(version)) return {false, 0, (name + " " + releaseVersion() + "\n").toStdString(), {}, {}};
  // Only the program's own options are recorded; a repeated one appears once in the set.
  for (const ProgramOption& option : program.options)
    if (parser.isSet(QString::fromUtf8(option.name))) result.options.insert(option.name);
  if (!parser.positionalArguments().isEmpty())
    result.file = parser.positionalArguments().first().toLocal8Bit().toStdString();
  return result;
}

// The file name is dropped here, so a program with a `fileArgument` needs readWholeCommandLine.
std::set<std::string> readCommandLine(int argc, char** argv, const ProgramInfo& program) {
  return readWholeCommandLine(argc, argv, program).options;
}

CommandLine readWholeCommandLine(int argc, char** argv, const ProgramInfo& program) {
  std::vector<std::string> arguments(argv, argv + argc);
  // The parser takes the first element as the program's name and needs it even when argc is 0.
  if (arguments.empty()) arguments.emplace_back(program.name);
  CommandLine line = parseCommandLine(arguments, program);
  if (line.run) return line;
  std::fputs(line.output.c_str(), line.exitStatus == 0 ? stdout : stderr);
  // std::exit flushes the buffered output; the caller gets control back only when `run` is true.
  std::exit(line.exitStatus);
}
