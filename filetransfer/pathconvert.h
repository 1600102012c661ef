// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>

// The two forms of a path: the library's (UTF-8, "\" separators, as control messages carry
// it) and Qt's (QString, "/" separators, as shown to the user).
namespace pathconvert {

std::string toLibraryPath(const QString &qtPath);
QString toQtPath(const std::string &libraryPath);

} // namespace pathconvert
