// Path rules of the installer: trailing slashes, defaults, the directory walk and the refusal checks.
#pragma once

#include <string>
#include <vector>

std::string withTrailingSlash(std::string path);

// The installer's current directory, ending in '/'.
std::string defaultSourcePath();
// A `tibbon/` directory in the user's home.
std::string defaultDestinationPath();

// The directories to create for `path` (which ends in '/'), outermost first: "/a/b/" gives
// "/a" then "/a/b". The root itself is not among them.
std::vector<std::string> directoryPrefixes(const std::string& path);

// 0 when both paths (each ending in '/') can be used for the copy, otherwise the errno value that
// refuses them: ENAMETOOLONG when a file name no longer fits after a path in its buffer, ENOTDIR
// when the source is not a directory or a level of the destination exists as something else.
int checkInstallPaths(const std::string& sourcePath, const std::string& destinationPath);
