// SPDX-License-Identifier: MIT
#pragma once

#include "fileinfo.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// What the user accepted of a partner's request, held against every file the partner then
// announces on the data connection: each name once, no more files and bytes than the request
// announced, a listed name only with its listed size, an unlisted one only when the request
// announced more files than it listed, under a listed top-level entry unless the listing was
// full. A single file saved under a chosen name admits only that file.
class AcceptedRequest final
{
public:
    // A request lists at most this many files; the rest are only counted.
    static constexpr size_t MaxListed = 60;

    // Bounds nothing: every announced name is admitted (an engine driven without a request).
    AcceptedRequest() = default;
    // listed: the entries the request carried; singleFile: saved under one chosen name.
    AcceptedRequest(const std::vector<FileInfo> &listed, uint64_t totalFilesCount, uint64_t totalSize, bool singleFile);

    // Checks a newly announced file and counts it when admitted. Names use "\" separators.
    bool admit(const std::string &relativePath, uint64_t size);
    // Whether admit could take this name (counts and sizes aside).
    bool mayAdmit(const std::string &relativePath) const;
    // The size the request listed for this name, or -1 when it did not list it.
    int64_t listedSize(const std::string &relativePath) const;
    // Whether the user saw this name, and so was asked before an existing file was replaced.
    bool isListed(const std::string &relativePath) const;
    bool isBounded() const { return bounded; }

private:
    static std::string topLevelOf(const std::string &relativePath);

    bool bounded = false;
    // More files were announced than listed: their names were never shown.
    bool hasUnlisted = false;
    std::unordered_set<std::string> topLevel;
    std::unordered_map<std::string, uint64_t> listedSizes;
    std::unordered_set<std::string> admittedNames;
    uint64_t maxFiles = 0;
    uint64_t maxBytes = 0;
    uint64_t files = 0;
    uint64_t bytes = 0;
};
