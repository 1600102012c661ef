// SPDX-License-Identifier: MIT
#include "transferengine/fileinfo.h"

#include <lib_qelvan/filesystem.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Turns a Qt path into the library's path form: Qt's file-name encoding first, then
// qelvan::fs::fromSystemPath, which is the same form the FileInfo constructor and the attribute
// reader take.
std::string lib(const QString &path)
{
    return qelvan::fs::fromSystemPath(QFile::encodeName(path).toStdString());
}

} // namespace

// The arguments are local path, relative path, an unnamed zero, modified time and the folder flag.
// "/a/b" becomes "\\a\\b\\" with exactly one trailing separator, and a path that already ends in
// one is not given a second. An empty relative path stays empty.
TEST(FileInfo, FolderPathsGetOneTrailingSeparator)
{
    const FileInfo folder("/a/b", "b", 0, 5, true);
    EXPECT_EQ(folder.localPath, "\\a\\b\\");
    EXPECT_EQ(folder.relativePath, "b\\");
    EXPECT_EQ(folder.kind, 2u);
    EXPECT_EQ(folder.fileID, 0u);
    EXPECT_EQ(folder.modifiedTime, 5);
    EXPECT_EQ(FileInfo("\\a\\b\\", "b\\", 0, 0, true).localPath, "\\a\\b\\");
    // The transfer root itself: names below it must not start with a separator.
    EXPECT_EQ(FileInfo("\\a", "", 0, 0, true).relativePath, "");
}

TEST(FileInfo, FileReadsItsAttributes)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/f.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Mode 0444 leaves no write bit, so the attributes must carry WinReadOnly.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);

    const FileInfo info(lib(path), "sub/f.txt", 0, 0, false);
    EXPECT_EQ(info.relativePath, "sub\\f.txt");
    EXPECT_EQ(info.attributes & qelvan::fs::WinReadOnly, qelvan::fs::WinReadOnly);
    // A path that cannot be examined yields all-ones attributes rather than zero.
    EXPECT_EQ(FileInfo(lib(dir.path() + QStringLiteral("/missing")), "m", 0, 0, false).attributes, 0xFFFFFFFFu);
}
