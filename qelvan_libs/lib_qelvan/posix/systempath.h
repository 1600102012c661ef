// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qelvan::fs::posix {

// The library path as an absolute system path ("/" separators, cwd applied, "." and ".."
// folded); false when that cannot be done within PATH_MAX.
bool makeAbsolute(const std::string &libraryPath, std::string &systemPath);
// The absolute form when there is one, else the path with its separators turned.
std::string absoluteSystemPath(const std::string &libraryPath);

} // namespace qelvan::fs::posix
