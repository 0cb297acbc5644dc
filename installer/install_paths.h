// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Path rules of the installer: trailing slashes, defaults, the directory walk and the refusal checks.
#pragma once

#include <string>
#include <vector>

std::string withTrailingSlash(std::string path);

// The installer's current directory, ending in '/'.
std::string currentDirectory();
// The directory of the running program's executable, ending in '/' (the current directory when
// it cannot be told).
std::string programDirectory();
// A `tibbon/` directory in the user's home.
std::string defaultDestinationPath();

// A typed path with a leading "~" (alone or before '/') standing for the home directory, as in
// a shell; every other path is left as it is.
std::string withHomeExpanded(const std::string& typed);

// The bytes of a path typed into a field that was filled with `shownBytes`, given the field's
// text and the shown text as UTF-8: the part still as shown keeps the bytes it was shown from,
// since a name that is not valid text shows with replacement characters that name no file.
std::string typedPathBytes(const std::string& shownBytes, const std::string& shownText,
                           const std::string& typedText);

// True when `path` holds no control character and is valid UTF-8, the encoding of file names
// here: such a path can be written into a launcher and shown as the user typed it.
bool isCleanPathText(const std::string& path);

// The directories to create for `path` (which ends in '/'), outermost first: "/a/b/" gives
// "/a" then "/a/b". The root itself is not among them.
std::vector<std::string> directoryPrefixes(const std::string& path);

// 0 when both paths (each ending in '/') can be used for the copy, otherwise the errno value that
// refuses them: ENAMETOOLONG when a file name no longer fits after a path in its buffer, EILSEQ
// when the destination is not clean path text, ENOTDIR when the source is not a directory or a
// level of the destination exists as something else.
int checkInstallPaths(const std::string& sourcePath, const std::string& destinationPath);
