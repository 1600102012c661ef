// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct stat;

namespace qelvan::fs::posix {

// The library path as an absolute system path ("/" separators, cwd applied, "." and ".."
// folded); false when that cannot be done within PATH_MAX.
bool makeAbsolute(const std::string &libraryPath, std::string &systemPath);
// The absolute form when there is one, else the path with its separators turned.
std::string absoluteSystemPath(const std::string &libraryPath);
// The Windows attributes of an entry already looked at; name is its system path or name.
uint32_t windowsAttributesOf(const struct stat &st, std::string_view name);

} // namespace qelvan::fs::posix
