// SPDX-License-Identifier: MIT
#include "lib_qelvan/file.h"

#include "lib_qelvan/exception.h"
#include "lib_qelvan/filesystem.h"
#include "systempath.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelvan {

// Maps File onto POSIX descriptors. open picks open flags per Mode and passes an absolute system
// path; read and write retry calls that a signal interrupted; the other methods call lseek, fstat,
// fsync, fdatasync, syncfs and fadvise on the stored handle. Every method tests handle against -1
// first, so on a closed File it raises or returns -1, 0 or false. closeHandle clears handle and
// writable before closing, so even a failed close leaves the File closed.
int File::open(const std::string &path, Mode mode)
{
    // A file that is already open is closed first; if that close is refused, the exception is
    // raised before the new file is opened.
    close();
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::Read:
        flags |= O_RDONLY;
        break;
    case Mode::Create:
        flags |= O_WRONLY | O_CREAT | O_TRUNC;
        break;
    case Mode::Append:
        flags |= O_WRONLY | O_CREAT | O_APPEND;
        break;
    case Mode::CreateReadWrite:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    case Mode::CreateNew:
        flags |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
        break;
    case Mode::AppendNoFollow:
        flags |= O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW;
        break;
    }
    const std::string systemPath = fs::posix::absoluteSystemPath(path);
    int fd;
    do {
        // The requested 0666 permission bits are narrowed by the process umask.
        fd = ::open(systemPath.c_str(), flags, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    } while (fd == -1 && errno == EINTR);
    if (fd == -1) {
        // Only CreateReadWrite reports a create failure; CreateNew and the other creating modes
        // raise FileCantOpenException.
        if (mode == Mode::CreateReadWrite)
            QELVAN_RAISE(FileCantCreateException);
        QELVAN_RAISE(FileCantOpenException);
    }
    handle = fd;
    writable = mode != Mode::Read;
    return handle;
}

int64_t File::read(void *buffer, int64_t count)
{
    if (handle == -1 || count < 0)
        QELVAN_RAISE(FileCantReadException);
    // A count above SSIZE_MAX is clamped, so a single call may return fewer bytes than asked;
    // readAll loops until it gets -1.
    const size_t wanted = static_cast<size_t>(count > SSIZE_MAX ? SSIZE_MAX : count);
    ssize_t got;
    do {
        got = ::read(handle, buffer, wanted);
    } while (got == -1 && errno == EINTR);
    if (got == -1)
        QELVAN_RAISE(FileCantReadException);
    // A zero-byte read means end of file and is turned into -1, so a returned count is always at
    // least 1.
    return got == 0 ? -1 : static_cast<int64_t>(got);
}

void File::write(const void *buffer, int64_t count)
{
    if (handle == -1 || count < 0)
        QELVAN_RAISE(FileCantWriteException);
    const char *bytes = static_cast<const char *>(buffer);
    while (count > 0) {
        const size_t chunk = static_cast<size_t>(count > SSIZE_MAX ? SSIZE_MAX : count);
        const ssize_t put = ::write(handle, bytes, chunk);
        if (put == -1 && errno == EINTR)
            continue;
        // A zero-byte write is treated as a failure too, so the loop cannot spin without making
        // progress.
        if (put <= 0)
            QELVAN_RAISE(FileCantWriteException);
        bytes += put;
        count -= put;
    }
}

int64_t File::seek(int64_t offset, Origin origin)
{
    int whence = SEEK_SET;
    if (origin == Origin::Current)
        whence = SEEK_CUR;
    else if (origin == Origin::End)
        whence = SEEK_END;
    // A closed file yields -1 just like a refused lseek, so both cases raise.
    const off_t position = handle == -1 ? off_t(-1) : ::lseek(handle, static_cast<off_t>(offset), whence);
    if (position == -1)
        QELVAN_RAISE(FileCantSeekException);
    return position;
}

int64_t File::tell() const
{
    return handle == -1 ? -1 : static_cast<int64_t>(::lseek(handle, 0, SEEK_CUR));
}

int64_t File::length() const
{
    struct stat st;
    if (handle == -1 || ::fstat(handle, &st) != 0)
        return -1;
    return st.st_size;
}

void File::close()
{
    closeHandle(writable);
}

void File::closeWithoutFlush()
{
    closeHandle(false);
}

bool File::syncData()
{
    return handle != -1 && ::fdatasync(handle) == 0;
}

bool File::syncFileSystem()
{
    return handle != -1 && ::syncfs(handle) == 0;
}

void File::adviseSequential()
{
    if (handle != -1)
        ::posix_fadvise(handle, 0, 0, POSIX_FADV_SEQUENTIAL);
}

void File::readAhead(int64_t offset, int64_t count)
{
    if (handle != -1 && offset >= 0 && count > 0)
        ::posix_fadvise(handle, static_cast<off_t>(offset), static_cast<off_t>(count), POSIX_FADV_WILLNEED);
}

void File::startWriteback(int64_t offset, int64_t count)
{
    if (handle != -1 && writable && offset >= 0 && count > 0)
        ::sync_file_range(handle, static_cast<off64_t>(offset), static_cast<off64_t>(count), SYNC_FILE_RANGE_WRITE);
}

uint64_t File::device() const
{
    struct stat st;
    if (handle == -1 || ::fstat(handle, &st) != 0)
        return 0;
    return static_cast<uint64_t>(st.st_dev);
}

void File::closeHandle(bool flush)
{
    if (handle == -1)
        return;
    const int fd = handle;
    // The handle is cleared before closing, so a raised close leaves the object closed and the
    // destructor does not try again.
    handle = -1;
    writable = false;
    // A refused flush is not an error; only a refused close is.
    if (flush)
        ::fsync(fd);
    // Linux releases the descriptor even when close reports an error, so never retry it.
    if (::close(fd) != 0 && errno != EINTR)
        QELVAN_RAISE(FileCantCloseException);
}

} // namespace qelvan
