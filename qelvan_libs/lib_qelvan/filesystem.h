// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Path operations of the library. Paths are UTF-8 with "\" as separator; the Linux layer
// turns "\" into "/" at the system call and nowhere else. Results, never exceptions.
namespace qelvan::fs {

enum AttributeBits : uint32_t {
    Exists = 1,
    PlainFile = 2,
    Directory = 4,
    Hidden = 8,
    Link = 16,
};

enum WindowsAttributeBits : uint32_t {
    WinReadOnly = 0x1,
    WinHidden = 0x2,
    WinDirectory = 0x10,
    WinArchive = 0x20,
    WinNormal = 0x80,
    WinUnknown = 0xFFFFFFFF,
};

// 0 when the path does not exist; else Exists, plus PlainFile or Directory, plus Hidden.
uint32_t attributes(const std::string &path);
// As attributes, but of the entry itself: a symbolic link is Exists | Link, never followed.
uint32_t entryAttributes(const std::string &path);
// 0 when it cannot be read.
int64_t size(const std::string &path);
// Seconds since 1970-01-01 UTC, 0 when it cannot be read.
int64_t modifiedTime(const std::string &path);
// Sets the modification time and keeps the access time.
bool setModifiedTime(const std::string &path, int64_t seconds);
// Windows-style attribute bits derived from the file's mode; WinUnknown when unknown.
uint32_t windowsAttributes(const std::string &path);
// Applies the read-only bit only; nothing is done for WinUnknown.
bool setWindowsAttributes(const std::string &path, uint32_t bits);
// Moves a file or folder; fails when the target exists.
bool rename(const std::string &from, const std::string &to);
// Removes a file or an empty folder, read-only ones included.
bool remove(const std::string &path);
// Creates the folder and every missing parent.
bool makeFolders(const std::string &path);
// Entry names without "." and "..", in the system's order.
std::vector<std::string> list(const std::string &folder);
// Absolute form with "." and ".." folded; empty on failure or when longer than PATH_MAX.
std::string fullPath(const std::string &path);
// Everything up to and including the last "\" after a trailing "\" is removed.
std::string parentFolder(const std::string &path);
// The path with "\" appended when it names a directory and lacks one.
std::string withTrailingSeparator(const std::string &path);
// Starts with "\\", is longer than 2 characters and its third character is not ".".
bool isUnc(const std::string &path);

// The library path ("\" separators) as the system wants it ("/" separators), and back.
std::string toSystemPath(const std::string &libraryPath);
std::string fromSystemPath(const std::string &systemPath);

} // namespace qelvan::fs
