// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace qelvan {

// A thin file object over a numbered system file handle. It keeps no position, name or
// buffer of its own. Paths are UTF-8 with "\" as separator. Every failure is raised as
// an exception of the file family; nothing is retried.
class File final
{
public:
    enum class Mode {
        Read,            // binary, read only; the file must exist
        Create,          // binary, write only; created or truncated
        Append,          // binary, write only; created if missing; every write at the end
        CreateReadWrite, // binary, read and write; created or truncated
        CreateNew,       // binary, write only; fails when anything, a link included, has the name
        AppendNoFollow,  // as Append, but fails when the name is a link
    };
    enum class Origin { Begin, Current, End };

    File() = default;
    ~File(); // closes, swallowing FileCantCloseException
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    // Returns the handle. FileCantCreateException for CreateReadWrite, else FileCantOpenException.
    int open(const std::string &path, Mode mode);
    // Bytes read (at least 1), or -1 at the end of the file. FileCantReadException on error.
    int64_t read(void *buffer, int64_t count);
    // Writes every byte. FileCantWriteException on error.
    void write(const void *buffer, int64_t count);
    // Moves the position; returns the new one. FileCantSeekException on error.
    int64_t seek(int64_t offset, Origin origin = Origin::Begin);
    // The current position, or -1 when it cannot be told.
    int64_t tell() const;
    // The length of the open file, or -1 when it cannot be told.
    int64_t length() const;
    // Flushes to disk when open for writing, then closes; nothing when already closed.
    // FileCantCloseException when the system refuses to close.
    void close();
    // Closes without the flush, for a caller that synced the data itself.
    void closeWithoutFlush();
    // Brings the file's data to the disk; false when the system refuses.
    bool syncData();
    // Brings everything written on the file's file system to the disk; false when refused.
    bool syncFileSystem();
    // Tells the system the file will be read from start to end, and to read the given range
    // into its cache in the background. Advice only: nothing is reported.
    void adviseSequential();
    void readAhead(int64_t offset, int64_t count);
    // Starts writing the given range of a file open for writing to the disk without waiting
    // for it, so that a later syncData has little left to do. Advice only.
    void startWriteback(int64_t offset, int64_t count);
    // The device the open file lies on, 0 when it cannot be told.
    uint64_t device() const;

    bool isOpen() const { return handle != -1; }
    int fileHandle() const { return handle; }

    // Whole-file helpers; false on any failure.
    static bool readAll(const std::string &path, std::string &bytes);
    static bool writeAll(const std::string &path, const std::string &bytes);

private:
    void closeHandle(bool flush);

    int handle = -1;
    bool writable = false;
};

} // namespace qelvan
