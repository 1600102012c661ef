// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One folder of a walk and what is in it, in listing order. The names are kept in one
// string: a folder of many files is not as many allocations.
struct FolderListing {
    // What one look at a path tells.
    struct State {
        // Special: a pipe, socket or device, which cannot be sent. Link: only when not followed.
        enum Kind : uint8_t { Missing, File, Folder, Special, Link } kind = Missing;
        uint32_t attributes = 0xFFFFFFFF;
        int64_t size = 0;     // plain files only
        int64_t modified = 0; // seconds since 1970
    };
    struct Entry {
        uint32_t nameOffset = 0; // into names, where the name ends with a 0
        uint32_t nameLength = 0;
        State state;
    };

    // Given when the folder is queued.
    std::string path;       // library path, without a trailing "\" unless it is the root
    size_t rootLength = 0;  // the entries' relative paths start after this many bytes
    bool followLink = false; // a chosen folder may be a link; one found inside a folder not

    // Found by listing it.
    bool opened = false;
    std::pair<uint64_t, uint64_t> identity; // device and inode: a folder reached twice is walked once
    std::string names;
    std::vector<Entry> entries;
};
