// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The programs' connection to the desktop, made or declined in one line.
#pragma once

#include <QApplication>
#include <memory>

// The program's QApplication, with only the program's name for Qt to read. Without a desktop to
// connect to, it says so in one line on standard error and ends the process with 1 (rather than
// Qt's advice to reinstall and an abort).
std::unique_ptr<QApplication> connectToDesktop(const char* programName);
