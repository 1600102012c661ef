// SPDX-License-Identifier: MIT
#include "lib_qelvan/filesystem.h"

#include "systempath.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelvan::fs {

namespace posix {

// Implements the filesystem functions on Linux. Path-taking functions first build an absolute "/"
// path through absoluteSystemPath, which folds "." and ".." by text and falls back to the plainly
// converted path; makeFolders and fullPath fail instead. hiddenName treats a leading "." as hidden
// for both attribute calls.
bool makeAbsolute(const std::string &libraryPath, std::string &systemPath)
{
    // An empty path or one with an embedded NUL is refused, which also keeps joined[0] below a
    // valid index.
    if (libraryPath.empty() || libraryPath.find('\0') != std::string::npos)
        return false;
    std::string joined = toSystemPath(libraryPath);
    if (joined[0] != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return false;
        joined = std::string(cwd) + '/' + joined;
    }
    // A trailing "/" is remembered because the split below drops empty parts; the root on its own
    // has none to keep.
    const bool trailing = joined.size() > 1 && joined.back() == '/';

    // Folded by text alone, as the system's own full-path call does: ".." of a
    // symbolic link goes to the link's parent, and ".." above the root stays there.
    std::string folded;
    size_t pos = 0;
    while (pos < joined.size()) {
        size_t next = joined.find('/', pos);
        if (next == std::string::npos)
            next = joined.size();
        const std::string part = joined.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            const size_t slash = folded.rfind('/');
            // Example: folded "/a/b" plus ".." becomes "/a"; "/a" plus ".." becomes empty, which
            // is later turned back into "/".
            folded.resize(slash == std::string::npos ? 0 : slash);
            continue;
        }
        folded += '/';
        folded += part;
    }
    if (folded.empty())
        folded = "/";
    else if (trailing)
        folded += '/';
    if (folded.size() >= PATH_MAX)
        return false;
    systemPath = folded;
    return true;
}

std::string absoluteSystemPath(const std::string &libraryPath)
{
    std::string systemPath;
    if (makeAbsolute(libraryPath, systemPath))
        return systemPath;
    // When folding fails, the converted but unfolded path is used, and the system call then
    // reports the problem.
    return toSystemPath(libraryPath);
}

} // namespace posix

namespace {

bool statPath(const std::string &path, struct stat &st)
{
    return ::stat(posix::absoluteSystemPath(path).c_str(), &st) == 0;
}

bool hiddenName(std::string_view systemPath)
{
    std::string_view trimmed = systemPath;
    // Trailing "/" are stripped so that "/a/.b/" is still judged by ".b"; one character is kept so
    // that "/" stays non-empty.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.remove_suffix(1);
    const size_t slash = trimmed.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    // The root "/" gives start 1, which is past the end, so it is never hidden.
    return start < trimmed.size() && trimmed[start] == '.';
}

} // namespace

uint32_t attributes(const std::string &path)
{
    const std::string systemPath = posix::absoluteSystemPath(path);
    struct stat st;
    if (::stat(systemPath.c_str(), &st) != 0)
        return 0;
    uint32_t bits = Exists;
    if (S_ISREG(st.st_mode))
        bits |= PlainFile;
    else if (S_ISDIR(st.st_mode))
        bits |= Directory;
    if (hiddenName(systemPath))
        bits |= Hidden;
    return bits;
}

uint32_t entryAttributes(const std::string &path)
{
    const std::string systemPath = posix::absoluteSystemPath(path);
    struct stat st;
    if (::lstat(systemPath.c_str(), &st) != 0)
        return 0;
    // A link is reported as such without being followed; anything else is read again through
    // attributes, which uses stat.
    if (S_ISLNK(st.st_mode))
        return Exists | Link;
    return attributes(path);
}

int64_t size(const std::string &path)
{
    struct stat st;
    if (!statPath(path, st) || !S_ISREG(st.st_mode))
        return 0;
    return st.st_size;
}

int64_t modifiedTime(const std::string &path)
{
    struct stat st;
    if (!statPath(path, st))
        return 0;
    return st.st_mtim.tv_sec;
}

bool setModifiedTime(const std::string &path, int64_t seconds)
{
    struct timespec times[2];
    // UTIME_OMIT leaves the access time untouched; the modification time is set in whole seconds.
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(seconds);
    times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, posix::absoluteSystemPath(path).c_str(), times, 0) == 0;
}

uint32_t windowsAttributes(const std::string &path)
{
    const std::string systemPath = posix::absoluteSystemPath(path);
    struct stat st;
    if (::stat(systemPath.c_str(), &st) != 0)
        return WinUnknown;
    return posix::windowsAttributesOf(st, systemPath);
}

uint32_t posix::windowsAttributesOf(const struct stat &st, std::string_view name)
{
    uint32_t bits = 0;
    if (!(st.st_mode & S_IWUSR))
        bits |= WinReadOnly;
    if (hiddenName(name))
        bits |= WinHidden;
    if (S_ISDIR(st.st_mode))
        bits |= WinDirectory;
    else if (S_ISREG(st.st_mode))
        bits |= WinArchive;
    // Only an entry that is writable, not hidden, and neither a folder nor a regular file ends up
    // with no bits and gets WinNormal.
    if (bits == 0)
        bits = WinNormal;
    return bits;
}

bool setWindowsAttributes(const std::string &path, uint32_t bits)
{
    if (bits == WinUnknown)
        return false;
    const std::string systemPath = posix::absoluteSystemPath(path);
    struct stat st;
    if (::stat(systemPath.c_str(), &st) != 0)
        return false;
    // Only the permission bits are kept for chmod, and just the owner's write bit is changed.
    mode_t mode = st.st_mode & 07777;
    if (bits & WinReadOnly)
        mode &= ~S_IWUSR;
    else
        mode |= S_IWUSR;
    return mode == (st.st_mode & 07777) || ::chmod(systemPath.c_str(), mode) == 0;
}

bool rename(const std::string &from, const std::string &to)
{
    const std::string source = posix::absoluteSystemPath(from);
    const std::string target = posix::absoluteSystemPath(to);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Any other error, EEXIST included, is final; these three mean the filesystem or kernel cannot
    // perform RENAME_NOREPLACE.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;

    // The filesystem cannot refuse a replacement itself. A hard link can (link never
    // replaces); where links are not possible either, check first and accept the race.
    struct stat st;
    if (::lstat(source.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        if (::link(source.c_str(), target.c_str()) == 0) {
            // If the source cannot be unlinked, the new link is removed again, so the file is not
            // left under both names.
            if (::unlink(source.c_str()) == 0)
                return true;
            ::unlink(target.c_str());
            return false;
        }
        if (errno == EEXIST)
            return false;
    }
    // Directories, and files on filesystems without hard links, get here; the target must be known
    // to be missing, and a window remains before rename.
    if (::lstat(target.c_str(), &st) == 0 || errno != ENOENT)
        return false;
    return ::rename(source.c_str(), target.c_str()) == 0;
}

bool remove(const std::string &path)
{
    // Read-only files need no clearing here: unlinking depends on the folder's rights.
    const std::string systemPath = posix::absoluteSystemPath(path);
    struct stat st;
    if (::lstat(systemPath.c_str(), &st) != 0)
        return false;
    if (S_ISDIR(st.st_mode))
        return ::rmdir(systemPath.c_str()) == 0;
    return ::unlink(systemPath.c_str()) == 0;
}

bool makeFolders(const std::string &path)
{
    std::string systemPath;
    if (!posix::makeAbsolute(path, systemPath))
        return false;
    // The trailing "/" is dropped so that the loop ends on the folder itself.
    if (systemPath.size() > 1 && systemPath.back() == '/')
        systemPath.pop_back();
    // Starting at 1 skips the root's own "/"; for "/a/b" the prefixes tried are "/a" and then
    // "/a/b".
    size_t pos = 1;
    for (;;) {
        const size_t next = systemPath.find('/', pos);
        const std::string prefix = systemPath.substr(0, next);
        // EEXIST is accepted here even for a non-folder; the final stat below checks that the
        // whole path is a folder.
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) {
            // A parent we may not create can still exist (a search-only folder).
            struct stat st;
            if (::stat(prefix.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                return false;
        }
        if (next == std::string::npos)
            break;
        pos = next + 1;
    }
    struct stat st;
    return ::stat(systemPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> list(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(posix::absoluteSystemPath(folder).c_str());
    if (!dir)
        return names;
    // readdir returns null both at the end and on an error, so a failed read ends with the names
    // gathered so far.
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

std::string fullPath(const std::string &path)
{
    std::string systemPath;
    if (!posix::makeAbsolute(path, systemPath))
        return std::string();
    return fromSystemPath(systemPath);
}

} // namespace qelvan::fs
