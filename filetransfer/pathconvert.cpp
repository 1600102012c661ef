// SPDX-License-Identifier: MIT
#include "pathconvert.h"

#include <algorithm>

namespace pathconvert {

std::string toLibraryPath(const QString &qtPath)
{
    std::string path = qtPath.toStdString();
    // Only separators change. For example, "C:/a/b" becomes "C:\a\b", and the text is encoded as
    // UTF-8.
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

QString toQtPath(const std::string &libraryPath)
{
    std::string path = libraryPath;
    // Every "\" becomes "/".
    std::replace(path.begin(), path.end(), '\\', '/');
    return QString::fromStdString(path);
}

} // namespace pathconvert
