// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Safe replacement of a file: a new file is filled beside the target and renamed over it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

// Fills a new file next to `target` through `fill` (given the open descriptor, returning 0 or an
// errno value), gives it `mode`, makes it durable and renames it over `target`. A program still
// running from the old file keeps its old contents, and a failure at any step leaves the old
// file as it was and no stray file behind. Returns 0 or the errno value of the failed step.
int replaceFile(const std::string& target, mode_t mode, const std::function<int(int)>& fill);

// Writes all `size` bytes at `data` to `fd`, going on after interruptions. Returns 0 or errno.
int writeAll(int fd, const char* data, std::size_t size);
