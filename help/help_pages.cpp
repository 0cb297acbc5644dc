// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The notebook's page table.
#include "help/help_pages.h"

namespace {

// clang-format off
constexpr HelpPage pageTable[] = {
    {500, "Introduction"},
    {510, "How To Play"},
    {511, nullptr},
    {512, nullptr},
    {520, "Main Menu"},
    {530, "Game Menu"},
    {540, "Options Menu"},
    {0,   nullptr},
};
// clang-format on

}  // namespace

std::span<const HelpPage> helpPages() { return std::span(pageTable).first(std::size(pageTable) - 1); }

void registerHelpResources() { registerResources(helpResources()); }
