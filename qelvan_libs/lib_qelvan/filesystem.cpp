// SPDX-License-Identifier: MIT
#include "lib_qelvan/filesystem.h"

#include <algorithm>

namespace qelvan::fs {

std::string parentFolder(const std::string &path)
{
    std::string result = path;
    if (!result.empty() && result.back() == '\\')
        result.pop_back();
    const size_t slash = result.rfind('\\');
    if (slash == std::string::npos)
        return std::string();
    result.resize(slash + 1);
    return result;
}

std::string withTrailingSeparator(const std::string &path)
{
    if (path.empty() || path.back() == '\\' || !(attributes(path) & Directory))
        return path;
    return path + '\\';
}

bool isUnc(const std::string &path)
{
    // The size check keeps path[2] a valid index.
    return path.size() > 2 && path[0] == '\\' && path[1] == '\\' && path[2] != '.';
}

std::string toSystemPath(const std::string &libraryPath)
{
    std::string result = libraryPath;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string fromSystemPath(const std::string &systemPath)
{
    std::string result = systemPath;
    std::replace(result.begin(), result.end(), '/', '\\');
    return result;
}

} // namespace qelvan::fs
