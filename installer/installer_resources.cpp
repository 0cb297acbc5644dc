// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The images compiled into the installer.
#include "installer/installer_resources.h"

#include <QtGlobal>

// Outside any namespace, as the resource system asks.
void loadInstallerResources() { Q_INIT_RESOURCE(installer); }
