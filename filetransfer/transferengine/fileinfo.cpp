// SPDX-License-Identifier: MIT
#include "fileinfo.h"

#include <lib_qelvan/filesystem.h>

#include <algorithm>

FileInfo::FileInfo(const std::string &localPath, const std::string &relativePath, int64_t size,
                   int64_t modifiedTime, bool isDirectory)
    : localPath(localPath)
    , relativePath(relativePath)
    , size(size)
    , isDirectory(isDirectory)
    , modifiedTime(modifiedTime)
{
    std::replace(this->localPath.begin(), this->localPath.end(), '/', '\\');
    std::replace(this->relativePath.begin(), this->relativePath.end(), '/', '\\');
    // A folder "docs/a" becomes "docs\a\" in both paths, while an empty relative path stays empty.
    if (isDirectory) {
        // An empty relative path is the transfer root itself: it must stay empty, or
        // every name below it would start with a separator.
        for (std::string *path : {&this->localPath, &this->relativePath}) {
            if (!path->empty() && path->back() != '\\')
                path->push_back('\\');
        }
    } else {
        // Only files read attributes; a folder keeps the 0xFFFFFFFF default, which
        // restoreTimeAndAttributes skips.
        attributes = qelvan::fs::windowsAttributes(this->localPath);
    }
}

FileInfo FileInfo::plainFile(std::string localPath, std::string relativePath, int64_t size,
                             int64_t modifiedTime, uint32_t attributes)
{
    // Starts from the member defaults: kind 2, isDirectory false, fileID 0.
    FileInfo info;
    info.localPath = std::move(localPath);
    info.relativePath = std::move(relativePath);
    std::replace(info.localPath.begin(), info.localPath.end(), '/', '\\');
    std::replace(info.relativePath.begin(), info.relativePath.end(), '/', '\\');
    info.size = size;
    info.modifiedTime = modifiedTime;
    // Taken as given, with no filesystem read, unlike the constructor.
    info.attributes = attributes;
    return info;
}
