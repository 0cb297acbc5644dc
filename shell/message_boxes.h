// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The program's two message boxes: the error box and the quit question.
#pragma once

#include <QMessageBox>
#include <memory>
#include <string>

class QWidget;

// "ERROR", the text, one OK button, no icon; over `owner` when there is one (a desktop that
// places windows itself, as Wayland does, puts a box without a parent anywhere).
std::unique_ptr<QMessageBox> makeErrorBox(const std::string& text, QWidget* owner);
// "WARNING", the in-progress question, Yes and No with No the default, the warning icon.
std::unique_ptr<QMessageBox> makeQuitQuestionBox(QWidget* owner);
