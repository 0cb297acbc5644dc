// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The notebook's pages in order: each page's resource and, for the first page of a topic, the
// text of the topic's tab.
#pragma once

#include <span>

#include "platform/resources.h"

struct HelpPage {
  int resourceId;       // 0 ends the table
  const char* tabText;  // null: a further page of the topic above
};

// The rows of the table without its end row.
std::span<const HelpPage> helpPages();

// The pages' texts: the resources of type 256, made from the text files under resources/help/.
std::span<const ResourceEntry> helpResources();
// Makes the pages visible to findResource; loading a page does it first.
void registerHelpResources();
