// SPDX-License-Identifier: MIT
#pragma once

#include "lib_qelvan/handover.h"
#include "transferengine/fileinfo.h"

#include <QMetaType>

#include <string>

class FileManager;

// What the frame keeps of a file the engine started, taken on the engine's thread: the
// description and ".part" name as they were then, and the engine's object, read only for
// its progress counters. The engine keeps that object until the transfer ends.
struct StartedFile {
    FileInfo info;
    std::string partPath;
    const FileManager *counters = nullptr;
    // Last: marks the queued copy complete for the frame's thread.
    HandOverMark handOver{};
};

Q_DECLARE_METATYPE(StartedFile)
