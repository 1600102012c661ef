// SPDX-License-Identifier: MIT
#include "acceptedrequest.h"

#include <algorithm>

AcceptedRequest::AcceptedRequest(const std::vector<FileInfo> &listed, uint64_t totalFilesCount, uint64_t totalSize,
                                 bool singleFile)
    : bounded(true), maxBytes(totalSize)
{
    for (const FileInfo &entry : listed) {
        std::string name = entry.relativePath;
        // Listed names are turned to "\" separators, the form in which admit and the lookups
        // receive names.
        std::replace(name.begin(), name.end(), '/', '\\');
        // Negative sizes count as 0. A name listed twice keeps its first size, since emplace does
        // not overwrite.
        listedSizes.emplace(name, static_cast<uint64_t>(std::max<int64_t>(entry.size, 0)));
        topLevel.insert(topLevelOf(name));
    }
    // With 3 distinct listed names and 5 announced files, maxFiles is 5 and hasUnlisted is true. A
    // single file allows exactly 1.
    maxFiles = singleFile ? 1 : std::max<uint64_t>(totalFilesCount, listedSizes.size());
    hasUnlisted = !singleFile && maxFiles > listedSizes.size();
}

std::string AcceptedRequest::topLevelOf(const std::string &relativePath)
{
    // A name without "\" is its own top-level entry, since find returns npos and substr then takes
    // the whole string.
    return relativePath.substr(0, relativePath.find('\\'));
}

bool AcceptedRequest::isListed(const std::string &relativePath) const
{
    return !bounded || listedSizes.count(relativePath) > 0;
}

bool AcceptedRequest::mayAdmit(const std::string &relativePath) const
{
    if (!bounded || listedSizes.count(relativePath) > 0)
        return true;
    // A full listing may hide whole entries; a shorter one showed every entry there is.
    return hasUnlisted && (topLevel.count(topLevelOf(relativePath)) > 0 || listedSizes.size() >= MaxListed);
}

int64_t AcceptedRequest::listedSize(const std::string &relativePath) const
{
    const auto listed = listedSizes.find(relativePath);
    return listed == listedSizes.end() ? -1 : static_cast<int64_t>(listed->second);
}

bool AcceptedRequest::admit(const std::string &relativePath, uint64_t size)
{
    if (!bounded)
        return true;
    // bytes never exceeds maxBytes, so the subtraction cannot wrap. With maxBytes 100, bytes 70
    // and size 40, the check 40 > 30 refuses the file.
    if (files >= maxFiles || size > maxBytes - bytes || admittedNames.count(relativePath) > 0)
        return false;
    const auto listed = listedSizes.find(relativePath);
    // A listed name must arrive with exactly its listed size; an unlisted one must pass mayAdmit.
    if (listed != listedSizes.end() ? listed->second != size : !mayAdmit(relativePath))
        return false;
    ++files;
    bytes += size;
    admittedNames.insert(relativePath);
    return true;
}
