// SPDX-License-Identifier: MIT
#include "filemanager.h"

#include <lib_qelvan/exception.h>
#include <lib_qelvan/filesystem.h>

#include <algorithm>

#include <unistd.h>

// Copies the description; every counter and flag starts at its member default.
FileManager::FileManager(const FileInfo &info) : FileInfo(info) {}

void FileManager::resetCounters()
{
    position = 0;
    ackedPosition = 0;
    nextChunk = 0;
    chunkCount = 0;
    chunksUnacked = 0;
    readAheadEnd = 0;
    writebackStart = 0;
}

bool FileManager::openForReading()
{
    // Any file opened before is closed first, so reopening starts from a clean state.
    close();
    resetCounters();
    std::replace(localPath.begin(), localPath.end(), '/', '\\');
    // Folders and unsendable entries are marked failed without touching the disk.
    if (unsendable || isDirectory) {
        failed = true;
        return false;
    }
    try {
        file.open(localPath, qelvan::File::Mode::Read);
    } catch (const qelvan::FileException &) {
        failed = true;
        return false;
    }
    openMode = OpenMode::Read;
    file.adviseSequential();
    // Ceiling division: a size of 50000 with chunkSize 20480 gives 3 chunks, and a size of 0 gives
    // 0.
    chunkCount = (size + chunkSize - 1) / chunkSize;
    chunksUnacked = chunkCount;
    failed = false;
    return true;
}

int FileManager::readChunk(char *buffer, int64_t capacity)
{
    // The buffer must hold a whole chunk, since up to chunkSize bytes are written into it.
    if (openMode != OpenMode::Read || !file.isOpen() || failed || capacity < chunkSize)
        return -1;
    const int64_t offset = nextChunk * chunkSize;
    // Past the end, 0 is returned and nextChunk still advances; an empty file gives 0 on its first
    // call.
    if (offset >= size) {
        ++nextChunk;
        return 0;
    }
    const int64_t wanted = std::min(chunkSize, size - offset);
    // The disk reads the next stretch while this one goes out on the socket.
    if (offset + ReadAheadSpan / 2 >= readAheadEnd && readAheadEnd < size) {
        const int64_t from = std::max(offset, readAheadEnd);
        file.readAhead(from, offset + ReadAheadSpan - from);
        readAheadEnd = offset + ReadAheadSpan;
    }
    int64_t got = 0;
    try {
        // A seek is needed only when the chunk does not follow the last read, as after a resume.
        if (position != offset) {
            file.seek(offset);
            position = offset;
        }
        // A file that became shorter than announced simply ends early.
        while (got < wanted) {
            const int64_t n = file.read(buffer + got, wanted - got);
            if (n < 0)
                break;
            got += n;
        }
    } catch (const qelvan::FileException &) {
        // A read error closes the file and marks it failed, so every later readChunk returns -1.
        close();
        failed = true;
        return -1;
    }
    position += got;
    ++nextChunk;
    return static_cast<int>(got);
}

void FileManager::acknowledge(int64_t position)
{
    ackedPosition = position;
    // An empty file, or one the partner held whole, awaits only the word for its end.
    if (continuedFrom >= size) {
        chunksUnacked = 0;
        allAcknowledged = true;
        return;
    }
    // The clamp keeps the count within 0..chunkCount even when acknowledgements outnumber the
    // chunks.
    chunksUnacked = std::clamp<int64_t>(chunksUnacked - 1, 0, chunkCount);
    allAcknowledged = chunksUnacked == 0;
}

bool FileManager::open(OpenMode mode, bool usePart)
{
    close();
    resetCounters();
    std::string path = localPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    try {
        if (mode == OpenMode::Create) {
            // Only Create makes missing parent folders. A separator at index 0 would leave an
            // empty folder name, so it is skipped.
            const size_t slash = path.rfind('\\');
            if (slash != std::string::npos && slash > 0) {
                const std::string folder = path.substr(0, slash);
                if (!(qelvan::fs::attributes(folder) & qelvan::fs::Directory) && !qelvan::fs::makeFolders(folder)) {
                    failed = true;
                    return false;
                }
            }
        }
        // Any entry at the final name is removed before writing begins; if it cannot be removed,
        // the file fails.
        if (qelvan::fs::attributes(path) != 0 && !qelvan::fs::remove(path))
            QELVAN_RAISE(qelvan::FileException);
        // partPath is recorded only once the file is ours, so that remove() never
        // deletes a ".part" file this object did not open.
        partPath.clear();
        const std::string target = usePart ? path + ".part" : path;
        if (mode == OpenMode::Append) {
            // Append opens the existing part file in a mode that does not follow a link.
            file.open(target, qelvan::File::Mode::AppendNoFollow);
        } else {
            // Never through a link planted under the name: a plain leftover of an earlier
            // transfer is replaced, anything else fails the file.
            if ((qelvan::fs::entryAttributes(target) & qelvan::fs::PlainFile) && !qelvan::fs::remove(target))
                QELVAN_RAISE(qelvan::FileException);
            // CreateNew fails when something still occupies the name after the plain-file removal
            // above.
            file.open(target, qelvan::File::Mode::CreateNew);
        }
        if (usePart)
            partPath = target;
    } catch (const qelvan::FileException &) {
        failed = true;
        return false;
    }
    openMode = mode;
    failed = false;
    // Appended data continue the partial file where it stands.
    if (mode == OpenMode::Append)
        position = std::max<int64_t>(file.length(), 0);
    return true;
}

bool FileManager::continuePart(int64_t length)
{
    // The append open leaves position at the part file's current length.
    if (!open(OpenMode::Append, true))
        return false;
    // If the part file holds 1000 bytes, a length of 600 truncates it to 600, while 1200 fails.
    // Clearing partPath then keeps remove() from deleting that file.
    if (position < length || (position > length && ::ftruncate(file.fileHandle(), length) != 0)) {
        close();
        partPath.clear();
        failed = true;
        return false;
    }
    position = length;
    // Writeback starts at length, so the bytes already in the part file are not handed to the disk
    // again.
    writebackStart = length;
    return true;
}

bool FileManager::writeAt(int64_t position, const char *data, int64_t length)
{
    // Only a file open for writing by Create or Append takes data.
    if (failed || !file.isOpen() || (openMode != OpenMode::Create && openMode != OpenMode::Append))
        return false;
    // Data continue the file where it stands: no holes, no rewrites.
    if (position != this->position || length < 0 || position > size || length > size - position)
        return false;
    try {
        if (length > 0)
            file.write(data, length);
    } catch (const qelvan::FileException &) {
        close();
        failed = true;
        return false;
    }
    this->position += length;
    // With 20480-byte writes from 0, the 410th write reaches 8396800 bytes, at least 8 MiB, so the
    // range 0..8396800 goes to the disk and the next step starts there.
    if (this->position - writebackStart >= WritebackStep) {
        file.startWriteback(writebackStart, this->position - writebackStart);
        writebackStart = this->position;
    }
    return true;
}

void FileManager::close()
{
    // Only a file written straight to its final name gets its time and attributes here. A ".part"
    // file gets them in finishReceived, after the rename.
    if (closeFile(true) && partPath.empty())
        restoreTimeAndAttributes();
}

bool FileManager::finishReceived()
{
    // Uses the non-flushing close, since the completion worker synced the data beforehand and
    // recorded the outcome in dataSynced.
    if (!closeFile(false) || !dataSynced)
        return false;
    if (!partPath.empty()) {
        // If the rename fails, partPath is kept, so remove() can still delete the part file.
        if (!qelvan::fs::rename(partPath, localPath))
            return false;
        partPath.clear();
    }
    restoreTimeAndAttributes();
    return true;
}

// Whether a file open for writing was closed.
bool FileManager::closeFile(bool flush)
{
    // Captured before openMode is reset below.
    const bool wasWriting = openMode == OpenMode::Create || openMode == OpenMode::Append;
    openMode = OpenMode::None;
    try {
        if (flush)
            file.close();
        else
            file.closeWithoutFlush();
    } catch (const qelvan::FileException &) {
        return false;
    }
    // False for a file open for reading, one never opened, or a close that threw.
    return wasWriting;
}

void FileManager::restoreTimeAndAttributes()
{
    // A time of 0 means unknown, and the file keeps the time the filesystem gave it.
    if (modifiedTime != 0)
        qelvan::fs::setModifiedTime(localPath, modifiedTime);
    // Attributes are applied only when kind is 2 and they were read (not 0xFFFFFFFF).
    if (kind == 2 && attributes != 0xFFFFFFFF)
        qelvan::fs::setWindowsAttributes(localPath, attributes);
}

void FileManager::remove()
{
    close();
    // Only this object's ".part" file is deleted. After a successful finishReceived, partPath is
    // empty, so the final file stays.
    if (!partPath.empty())
        qelvan::fs::remove(partPath);
}
