// SPDX-License-Identifier: MIT
#include "heldfiles.h"

#include "pathconvert.h"
#include "resumerecords.h"

#include <QFileInfo>

namespace heldfiles {

std::vector<HeldFile> find(ResumeRecords &records, const std::string &partner, const std::string &target,
                           const std::vector<FileInfo> &entries)
{
    std::vector<HeldFile> held;
    // An empty target has nothing to look in, so nothing is held.
    if (target.empty())
        return held;
    // A target ending in "\" is a folder, and each entry's relative path is appended to it.
    // Otherwise every entry maps to the single target file.
    const bool inFolder = target.back() == '\\';
    for (const FileInfo &entry : entries) {
        if (entry.isDirectory || entry.size < 0 || !records.isRecorded(partner, target, entry.relativePath))
            continue;
        const QString local = pathconvert::toQtPath(inFolder ? target + entry.relativePath : target);
        const QFileInfo part(local + QStringLiteral(".part"));
        const QFileInfo whole(local);
        // Only plain files: a link put there could lead elsewhere.
        HeldFile file{entry.relativePath, QString(), 0, false};
        // A ".part" file is preferred and kept if it is no longer than announced. For example,
        // with 1000 bytes announced, a 400-byte part gives length 400. A 1200-byte part falls
        // through, and the whole file then counts only at exactly 1000 bytes.
        if (part.isFile() && !part.isSymLink() && part.size() <= entry.size) {
            file.path = part.filePath();
            file.length = part.size();
        } else if (whole.isFile() && !whole.isSymLink() && whole.size() == entry.size) {
            file.path = whole.filePath();
            file.length = whole.size();
            file.complete = true;
        } else {
            // Neither a usable part nor a complete file exists, so this entry starts anew.
            continue;
        }
        held.push_back(file);
    }
    return held;
}

} // namespace heldfiles
