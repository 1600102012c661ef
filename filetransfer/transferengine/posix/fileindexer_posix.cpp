// SPDX-License-Identifier: MIT
#include "transferengine/fileindexer.h"

#include "lib_qelvan/filesystem.h"

#include <sys/stat.h>

FileIndexer::PathState FileIndexer::pathState(const std::string &path, bool followLinks)
{
    PathState state;
    struct stat st;
    const std::string systemPath = qelvan::fs::toSystemPath(path);
    if ((followLinks ? ::stat(systemPath.c_str(), &st) : ::lstat(systemPath.c_str(), &st)) != 0)
        return state;
    if (S_ISLNK(st.st_mode)) {
        state.kind = PathState::Link;
        return state;
    }
    if (S_ISDIR(st.st_mode)) {
        state.kind = PathState::Folder;
        state.identity = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
    } else if (S_ISREG(st.st_mode)) {
        state.kind = PathState::File;
        state.size = st.st_size;
    } else {
        state.kind = PathState::Special;
    }
    state.modified = st.st_mtim.tv_sec;
    return state;
}
