// SPDX-License-Identifier: MIT
#pragma once

#include <lib_qelvan/filesystem.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// A temporary folder that is removed with everything in it, however the engine left it:
// names that are not valid in the locale's encoding (which QDir cannot name back) and
// folders without write permission included.
class ScratchFolder final
{
public:
    explicit ScratchFolder(const char *prefix)
    {
        std::string pattern = QFile::encodeName(QDir::tempPath()).toStdString() + '/' + prefix + "-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!::mkdtemp(name.data()))
            std::abort();
        root = name.data();
    }
    ~ScratchFolder() { remove(); }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // Also before an abort, which skips the destructor.
    void remove() const { removeTree(root); }

    QString path() const { return QFile::decodeName(root.c_str()); }
    // The library path ("\" separators) of a path below the folder.
    std::string libraryPath(const QString &relative) const
    {
        return qelvan::fs::fromSystemPath(root + '/' + QFile::encodeName(relative).toStdString());
    }

    // Removes path and everything below it, by bytes; links are removed, never followed.
    static void removeTree(const std::filesystem::path &path)
    {
        namespace fs = std::filesystem;
        std::error_code ignored;
        if (fs::symlink_status(path, ignored).type() == fs::file_type::directory) {
            // A folder's entries can be removed only when the folder may be written, and
            // listed only when it may be read.
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
            std::error_code walking;
            for (fs::recursive_directory_iterator it(path, walking), end; !walking && it != end; it.increment(walking)) {
                if (it->symlink_status(ignored).type() == fs::file_type::directory)
                    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
        fs::remove_all(path, ignored);
    }

private:
    std::string root; // in the system's encoding
};
