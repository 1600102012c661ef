// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct XXH3_state_s;

// The content digest of one file (XXH3, 128 bits), built from the bytes in file order.
// Bytes the caller skipped are read from the file itself, so a file continued at an
// offset still gets the digest of its whole content.
class FileDigest final
{
public:
    using Value = std::array<unsigned char, 16>;
    // Names the algorithm in the extension announcement; both sides must name the same.
    static constexpr const char *AlgorithmName = "xxh3-128";

    FileDigest();
    ~FileDigest();
    FileDigest(const FileDigest &) = delete;
    FileDigest &operator=(const FileDigest &) = delete;

    void reset();
    // Adds length bytes that stand at offset in the file at libraryPath. Bytes between
    // what was added so far and offset are read from that file first. False, and the
    // digest is unusable, when offset lies before what was added or that read fails.
    bool add(int64_t offset, const char *data, size_t length, const std::string &libraryPath);
    // Reads bytes from libraryPath until the digest covers its first length bytes.
    bool catchUp(int64_t length, const std::string &libraryPath);

    // Bytes covered so far, or -1 once unusable.
    int64_t length() const { return usable ? covered : -1; }
    Value value() const;

    // The digest of a file's first length bytes; false when they cannot all be read.
    static bool ofFile(const std::string &libraryPath, int64_t length, Value &out);

private:
    XXH3_state_s *state = nullptr;
    int64_t covered = 0;
    bool usable = true;
};
