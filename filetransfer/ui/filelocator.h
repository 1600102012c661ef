// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Shows files and folders in the desktop's file manager. The platform's implementation is
// picked in CMake.
class FileLocator final
{
public:
    // Opens the folder that holds path with path selected.
    static void showItem(const QString &path);
    // Opens the folder itself.
    static void showFolder(const QString &folder);
};
