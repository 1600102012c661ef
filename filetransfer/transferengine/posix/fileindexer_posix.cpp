// SPDX-License-Identifier: MIT
#include "transferengine/fileindexer.h"

#include "lib_qelvan/filesystem.h"
#include "lib_qelvan/posix/systempath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileIndexer::PathState FileIndexer::stateOf(const struct stat &st, const std::string &name)
{
    PathState state;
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
        state.attributes = qelvan::fs::posix::windowsAttributesOf(st, name);
    } else {
        state.kind = PathState::Special;
    }
    state.modified = st.st_mtim.tv_sec;
    return state;
}

FileIndexer::PathState FileIndexer::pathState(const std::string &path)
{
    const std::string systemPath = qelvan::fs::toSystemPath(path);
    struct stat st;
    if (::stat(systemPath.c_str(), &st) != 0)
        return PathState();
    return stateOf(st, systemPath);
}

std::vector<FileIndexer::FolderEntry> FileIndexer::listFolder(const std::string &path)
{
    std::vector<FolderEntry> entries;
    const int folder = ::open(qelvan::fs::posix::absoluteSystemPath(path).c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder == -1)
        return entries;
    DIR *dir = ::fdopendir(folder);
    if (!dir) {
        ::close(folder);
        return entries;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        FolderEntry found{name, PathState()};
        struct stat st;
        // A link inside a chosen folder is looked at, never through.
        if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            found.state = stateOf(st, found.name);
        entries.push_back(std::move(found));
    }
    ::closedir(dir);
    return entries;
}
