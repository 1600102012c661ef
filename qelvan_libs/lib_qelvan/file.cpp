// SPDX-License-Identifier: MIT
#include "lib_qelvan/file.h"

#include "lib_qelvan/exception.h"
#include "lib_qelvan/filesystem.h"

#include <new>

namespace qelvan {

// Gives File its destructor and whole-file helpers. Each helper opens a local File, moves every
// byte through read or write, and closes it explicitly so that a close failure reaches the catch.
// The destructor closes whatever an early exception left open and swallows a close failure.
File::~File()
{
    try {
        close();
    } catch (const FileCantCloseException &) {
    }
}

bool File::readAll(const std::string &path, std::string &bytes)
{
    bytes.clear();
    try {
        File file;
        file.open(path, Mode::Read);
        // The size is only a hint: the file may change while it is read.
        const int64_t expected = fs::size(path);
        // size gives 0 for a missing or non-regular file; then nothing is reserved and the loop
        // still reads what is there.
        if (expected > 0)
            bytes.reserve(static_cast<size_t>(expected));
        char buffer[65536];
        for (;;) {
            const int64_t got = file.read(buffer, sizeof buffer);
            if (got < 0)
                break;
            bytes.append(buffer, static_cast<size_t>(got));
        }
        file.close();
    } catch (const FileException &) {
        bytes.clear();
        return false;
    } catch (const std::bad_alloc &) {
        bytes.clear();
        return false;
    }
    return true;
}

bool File::writeAll(const std::string &path, const std::string &bytes)
{
    try {
        File file;
        file.open(path, Mode::CreateReadWrite);
        file.write(bytes.data(), static_cast<int64_t>(bytes.size()));
        file.close();
    } catch (const FileException &) {
        return false;
    }
    return true;
}

} // namespace qelvan
