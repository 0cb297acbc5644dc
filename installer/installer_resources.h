// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The images compiled into the installer: its window icon and the game's icon it installs.
#pragma once

// Makes them reachable under ":/installer/"; they live in a static library, which Qt's resource
// system does not find by itself. Calling it again does no harm.
void loadInstallerResources();
