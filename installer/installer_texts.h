// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The installer's own window titles and message texts.
#pragma once

// Constants shared by the installer's flow and windows; `inline` lets several sources include them
// as one definition.
inline constexpr const char* installerWindowTitle = "Installation of Tibbon v1.00";
inline constexpr const char* windowListTitle = "Tibbon Install";
inline constexpr const char* errorTitle = "ERROR";
inline constexpr const char* completeTitle = "Tibbon";

// Shown when `createMainWindow` returns false, which the Qt implementation never does.
inline constexpr const char* classRegistrationFailedText = "Error registering window class.";
inline constexpr const char* pathsRequiredText = "Both Source and Destination paths are required.";
inline constexpr const char* installFailedText = "Installation of Tibbon was NOT successful!";
// Also shown when the launcher was declined or could not be made.
inline constexpr const char* installCompleteText = "Installation of Tibbon complete.";
