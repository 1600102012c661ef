// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// One file or folder of a transfer. Paths are library paths: UTF-8 with "\" separators.
struct FileInfo {
    FileInfo() = default;
    // Turns "/" into "\" in both paths; a folder gets a trailing "\" on both, a file
    // reads its Windows attributes from localPath (0xFFFFFFFF when they cannot be read).
    FileInfo(const std::string &localPath, const std::string &relativePath, int64_t size,
             int64_t modifiedTime, bool isDirectory);
    // A plain file whose attributes were read together with its size and time.
    static FileInfo plainFile(std::string localPath, std::string relativePath, int64_t size,
                              int64_t modifiedTime, uint32_t attributes);

    std::string localPath;
    std::string relativePath; // the name sent to the peer
    uint32_t kind = 2;        // origin platform of the attributes
    uint32_t attributes = 0xFFFFFFFF;
    int64_t size = 0;
    bool isDirectory = false;
    uint64_t fileID = 0;
    int64_t modifiedTime = 0; // seconds since 1970-01-01 UTC
};
