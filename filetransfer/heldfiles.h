// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class ResumeRecords;

// What an earlier, broken transfer from the same partner left of a request's files in the
// target the user chose: a ".part" file, or the file itself when it had been completed.
// Only files recorded as that partner's count; any other file of the same name is a
// stranger's and is never continued.
namespace heldfiles {

struct HeldFile {
    std::string relative; // as the request names it, "\" separators
    QString path;         // the ".part" file, or the completed file, "/" separators
    int64_t length = 0;   // bytes it holds, never more than the request announces
    bool complete = false;
};

// target: library form, a folder ending with "\" or the path of a single file.
std::vector<HeldFile> find(ResumeRecords &records, const std::string &partner, const std::string &target,
                           const std::vector<FileInfo> &entries);

} // namespace heldfiles
