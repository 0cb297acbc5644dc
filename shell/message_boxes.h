// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The program's two message boxes (the error box and the quit question) and who runs them.
#pragma once

#include <QMessageBox>
#include <functional>
#include <memory>
#include <string>

class QWidget;

// "ERROR", the text, one OK button, no icon; owned by the desktop (no parent).
std::unique_ptr<QMessageBox> makeErrorBox(const std::string& text);
// "WARNING", the in-progress question, Yes and No with No the default, the warning icon.
std::unique_ptr<QMessageBox> makeQuitQuestionBox(QWidget* owner);

// Runs a prepared box modally and returns the button chosen. Tests replace it to read the
// box and answer it; an empty function restores the real one.
using MessageBoxRunner = std::function<QMessageBox::StandardButton(QMessageBox&)>;
void setMessageBoxRunner(MessageBoxRunner runner);
QMessageBox::StandardButton runMessageBox(QMessageBox& box);

// Shows the error box on the user-interface thread; a caller on any other thread waits there
// until it has been dismissed.
void showErrorBox(const std::string& text);
