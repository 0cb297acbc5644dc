// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Checks of a launcher file by the desktop's own tools: desktop-file-validate and GLib's launcher.
#pragma once

#include <string>

// The validator's complaints about `launcher`, empty when it passes; "missing" if not installed.
std::string desktopFileValidateComplaints(const std::string& launcher);

// Starts `launcher` through GLib's `gio launch` as a desktop would; false if that cannot be done.
bool launchLikeADesktop(const std::string& launcher);

// Whether a program is on PATH.
bool programAvailable(const std::string& name);
