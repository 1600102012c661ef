// SPDX-License-Identifier: MIT
#include "transferengine/fileindexer.h"

#include "lib_qelvan/filesystem.h"

#include <sys/stat.h>

bool FileIndexer::folderIdentity(const std::string &path, FolderIdentity &identity)
{
    struct stat st;
    if (::stat(qelvan::fs::toSystemPath(path).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    identity = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
    return true;
}

bool FileIndexer::isSpecialFile(const std::string &path)
{
    struct stat st;
    if (::stat(qelvan::fs::toSystemPath(path).c_str(), &st) != 0)
        return false;
    return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}
