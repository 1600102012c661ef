// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"

#include <memory>
#include <string>

// Receives what a FileIndexer finds. Every call comes on the indexer's thread, so an
// implementation guards its own state.
class IEntryIndexerListener
{
public:
    virtual ~IEntryIndexerListener() = default;

    // Before the first path is examined.
    virtual void indexingStarted() = 0;
    // One plain file; the entry is the listener's.
    virtual void entryIndexed(std::unique_ptr<FileInfo> entry) = 0;
    // A symbolic link inside a chosen folder: never followed, never sent.
    virtual void entrySkipped(const std::string &path) { (void)path; }
    // After the walk ended, whether it completed or was stopped.
    virtual void indexingFinished() = 0;
};
