// SPDX-License-Identifier: MIT
#include "transferengine/fileindexer.h"

#include "lib_qelvan/filesystem.h"
#include "lib_qelvan/posix/systempath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// Enough for about two thousand names per call: most folders are read in one call and the
// one that tells their end.
constexpr size_t listBufferSize = 64 * 1024;

class FolderHandle final
{
public:
    explicit FolderHandle(int fd) : fd(fd) {}
    ~FolderHandle()
    {
        if (fd != -1)
            ::close(fd);
    }
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;

    const int fd;
};

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// Sized once per read rather than grown entry by entry: less to copy, and less memory for
// the folders waiting their turn.
void reserveForRead(FolderListing &listing, const char *records, ssize_t got)
{
    size_t count = 0;
    size_t nameBytes = 0;
    for (ssize_t at = 0; at < got; ++count) {
        const auto *found = reinterpret_cast<const dirent64 *>(records + at);
        at += found->d_reclen;
        nameBytes += std::strlen(found->d_name) + 1;
    }
    listing.entries.reserve(listing.entries.size() + count);
    listing.names.reserve(listing.names.size() + nameBytes);
}

FolderListing::Entry appendName(FolderListing &listing, const char *name)
{
    FolderListing::Entry entry;
    entry.nameOffset = static_cast<uint32_t>(listing.names.size());
    entry.nameLength = static_cast<uint32_t>(std::strlen(name));
    listing.names.append(name, entry.nameLength + 1);
    return entry;
}

// The entry's type comes with its name: only a plain file (or an entry of a file system
// that does not tell) needs a look of its own, for its size and time. A folder's own
// identity is taken when it is opened. False when the type alone does not tell.
bool kindFromType(unsigned char type, FolderListing::State::Kind &kind)
{
    switch (type) {
    case DT_DIR:
        kind = FolderListing::State::Folder;
        return true;
    case DT_LNK:
        kind = FolderListing::State::Link;
        return true;
    case DT_FIFO:
    case DT_SOCK:
    case DT_CHR:
    case DT_BLK:
        kind = FolderListing::State::Special;
        return true;
    default:
        return false;
    }
}

} // namespace

FileIndexer::PathState FileIndexer::stateOf(const struct stat &st, std::string_view name)
{
    PathState state;
    if (S_ISLNK(st.st_mode)) {
        state.kind = PathState::Link;
        return state;
    }
    if (S_ISDIR(st.st_mode)) {
        state.kind = PathState::Folder;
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

void FileIndexer::listFolder(FolderListing &listing, std::vector<char> &buffer, const std::atomic<bool> &abandon)
{
    // A link inside a chosen folder is never followed, also when it replaced a folder
    // after the folder was found.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (listing.followLink ? 0 : O_NOFOLLOW);
    const FolderHandle folder(::open(qelvan::fs::posix::absoluteSystemPath(listing.path).c_str(), flags));
    struct stat own;
    if (folder.fd == -1 || ::fstat(folder.fd, &own) != 0)
        return;
    listing.opened = true;
    listing.identity = {static_cast<uint64_t>(own.st_dev), static_cast<uint64_t>(own.st_ino)};

    if (buffer.size() < listBufferSize)
        buffer.resize(listBufferSize);
    ssize_t got;
    while ((got = ::getdents64(folder.fd, buffer.data(), buffer.size())) > 0) {
        reserveForRead(listing, buffer.data(), got);
        for (ssize_t at = 0; at < got;) {
            const auto *found = reinterpret_cast<const dirent64 *>(buffer.data() + at);
            at += found->d_reclen;
            if (isDotOrDotDot(found->d_name))
                continue;
            FolderListing::Entry entry = appendName(listing, found->d_name);
            if (!kindFromType(found->d_type, entry.state.kind)) {
                if (abandon.load(std::memory_order_relaxed))
                    return;
                struct stat st;
                // A link is looked at, never through.
                if (::fstatat(folder.fd, found->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                    entry.state = stateOf(st, std::string_view(found->d_name, entry.nameLength));
            }
            listing.entries.push_back(entry);
        }
    }
}
