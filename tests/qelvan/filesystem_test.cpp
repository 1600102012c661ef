// SPDX-License-Identifier: MIT
#include <lib_qelvan/file.h>
#include <lib_qelvan/filesystem.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

using namespace qelvan;

// root holds the temporary folder in library form; path builds library paths under it, while
// system builds native paths for direct POSIX calls.
class FileSystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = fs::fromSystemPath(dir.path().toStdString());
    }

    std::string path(const std::string &name) const { return root + "\\" + name; }
    std::string system(const std::string &name) const { return dir.path().toStdString() + "/" + name; }
    void touch(const std::string &name, const std::string &bytes = "x") const
    {
        // A failed ASSERT in this void helper returns only from touch, not from the calling test.
        ASSERT_TRUE(File::writeAll(path(name), bytes));
    }

    QTemporaryDir dir;
    std::string root;
};

TEST_F(FileSystem, Attributes)
{
    touch("file");
    touch(".hiddenfile");
    ASSERT_TRUE(fs::makeFolders(path("folder")));
    ASSERT_TRUE(fs::makeFolders(path(".hidden")));
    // A missing path gives 0; a leading dot changes the value for both files and folders, and a
    // trailing separator on a folder does not.
    EXPECT_EQ(fs::attributes(path("missing")), 0u);
    EXPECT_EQ(fs::attributes(path("file")), 3u);
    EXPECT_EQ(fs::attributes(path("folder")), 5u);
    EXPECT_EQ(fs::attributes(path(".hidden")), 13u);
    EXPECT_EQ(fs::attributes(path(".hidden\\")), 13u);
    EXPECT_EQ(fs::attributes(path(".hiddenfile")), 11u);
}

TEST_F(FileSystem, SizeAndModifiedTime)
{
    touch("f", std::string(12345, 'a'));
    EXPECT_EQ(fs::size(path("f")), 12345);
    EXPECT_EQ(fs::size(path("missing")), 0);
    EXPECT_EQ(fs::modifiedTime(path("missing")), 0);

    // Times are read before and after so the test can check that setting the modified time leaves
    // the access time unchanged to the nanosecond.
    struct stat before;
    ASSERT_EQ(::stat(system("f").c_str(), &before), 0);
    ASSERT_TRUE(fs::setModifiedTime(path("f"), 1000000000));
    EXPECT_EQ(fs::modifiedTime(path("f")), 1000000000);
    struct stat after;
    ASSERT_EQ(::stat(system("f").c_str(), &after), 0);
    EXPECT_EQ(after.st_atim.tv_sec, before.st_atim.tv_sec);
    EXPECT_EQ(after.st_atim.tv_nsec, before.st_atim.tv_nsec);
    EXPECT_FALSE(fs::setModifiedTime(path("missing"), 1));
}

TEST_F(FileSystem, WindowsAttributesDerived)
{
    touch("plain");
    touch(".dot");
    touch("locked");
    // Mode 0444 leaves no write permission, which should show as WinReadOnly.
    ASSERT_EQ(::chmod(system("locked").c_str(), 0444), 0);
    ASSERT_TRUE(fs::makeFolders(path("folder")));
    ASSERT_TRUE(fs::makeFolders(path(".folder")));
    // A FIFO is neither a regular file nor a folder and is expected to map to WinNormal alone,
    // without WinArchive.
    ASSERT_EQ(::mkfifo(system("fifo").c_str(), 0644), 0);

    EXPECT_EQ(fs::windowsAttributes(path("plain")), uint32_t(fs::WinArchive));
    EXPECT_EQ(fs::windowsAttributes(path(".dot")), uint32_t(fs::WinArchive | fs::WinHidden));
    EXPECT_EQ(fs::windowsAttributes(path("locked")), uint32_t(fs::WinArchive | fs::WinReadOnly));
    EXPECT_EQ(fs::windowsAttributes(path("folder")), uint32_t(fs::WinDirectory));
    EXPECT_EQ(fs::windowsAttributes(path(".folder")), uint32_t(fs::WinDirectory | fs::WinHidden));
    EXPECT_EQ(fs::windowsAttributes(path("fifo")), uint32_t(fs::WinNormal));
    EXPECT_EQ(fs::windowsAttributes(path("missing")), uint32_t(fs::WinUnknown));
}

TEST_F(FileSystem, SetWindowsAttributesAppliesReadOnlyOnly)
{
    touch("f");
    // Of the flags given only WinReadOnly takes effect; WinHidden is dropped, WinNormal clears
    // read-only, and WinUnknown is refused.
    ASSERT_TRUE(fs::setWindowsAttributes(path("f"), fs::WinReadOnly | fs::WinHidden));
    EXPECT_EQ(fs::windowsAttributes(path("f")), uint32_t(fs::WinArchive | fs::WinReadOnly));
    ASSERT_TRUE(fs::setWindowsAttributes(path("f"), fs::WinNormal));
    EXPECT_EQ(fs::windowsAttributes(path("f")), uint32_t(fs::WinArchive));
    EXPECT_FALSE(fs::setWindowsAttributes(path("f"), fs::WinUnknown));
    EXPECT_FALSE(fs::setWindowsAttributes(path("missing"), fs::WinNormal));
}

TEST_F(FileSystem, RenameRefusesAnExistingTarget)
{
    touch("from", "source");
    touch("taken", "target");
    // The refusal must also leave the target's bytes as they were.
    EXPECT_FALSE(fs::rename(path("from"), path("taken")));
    std::string bytes;
    ASSERT_TRUE(File::readAll(path("taken"), bytes));
    EXPECT_EQ(bytes, "target");

    EXPECT_TRUE(fs::rename(path("from"), path("moved")));
    EXPECT_EQ(fs::attributes(path("from")), 0u);
    ASSERT_TRUE(File::readAll(path("moved"), bytes));
    EXPECT_EQ(bytes, "source");
    // The source was already moved, so a second rename finds nothing to move.
    EXPECT_FALSE(fs::rename(path("from"), path("again")));

    ASSERT_TRUE(fs::makeFolders(path("d1")));
    EXPECT_TRUE(fs::rename(path("d1"), path("d2")));
    // 5 is the same value a newly made folder gave in Attributes.
    EXPECT_EQ(fs::attributes(path("d2")), 5u);
}

TEST_F(FileSystem, Remove)
{
    touch("f");
    touch("locked");
    ASSERT_TRUE(fs::setWindowsAttributes(path("locked"), fs::WinReadOnly));
    ASSERT_TRUE(fs::makeFolders(path("empty")));
    ASSERT_TRUE(fs::makeFolders(path("full\\inner")));

    EXPECT_TRUE(fs::remove(path("f")));
    EXPECT_TRUE(fs::remove(path("locked")));
    EXPECT_TRUE(fs::remove(path("empty")));
    // A folder with contents is not removed, so remove does not recurse.
    EXPECT_FALSE(fs::remove(path("full")));
    EXPECT_FALSE(fs::remove(path("missing")));
    EXPECT_EQ(fs::attributes(path("f")) | fs::attributes(path("locked")) | fs::attributes(path("empty")), 0u);
}

TEST_F(FileSystem, MakeFoldersAndList)
{
    // Intermediate folders are made as needed, and repeating the call on existing folders, with or
    // without a trailing separator, still succeeds.
    EXPECT_TRUE(fs::makeFolders(path("a\\b\\c")));
    EXPECT_TRUE(fs::makeFolders(path("a\\b\\c\\"))); // already there
    EXPECT_EQ(fs::attributes(path("a\\b\\c")), 5u);
    touch("a\\file");
    // A file in the middle of the path makes the call fail.
    EXPECT_FALSE(fs::makeFolders(path("a\\file\\sub")));

    std::vector<std::string> names = fs::list(path("a"));
    // The order of list is not relied on, so it is sorted; the result holds bare names with no dot
    // or double-dot entries.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "file"}));
    EXPECT_TRUE(fs::list(path("missing")).empty());
}

TEST_F(FileSystem, WithTrailingSeparator)
{
    touch("f");
    // A separator is added only to a path naming an existing folder; files and missing paths come
    // back unchanged.
    EXPECT_EQ(fs::withTrailingSeparator(root), root + "\\");
    EXPECT_EQ(fs::withTrailingSeparator(root + "\\"), root + "\\");
    EXPECT_EQ(fs::withTrailingSeparator(path("f")), path("f"));
    EXPECT_EQ(fs::withTrailingSeparator(path("missing")), path("missing"));
}

TEST(FullPath, FoldsAgainstTheCurrentFolder)
{
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // When the current folder is the root, fromSystemPath gives a lone backslash and here becomes
    // empty, so a\b is expected as \a\b rather than with a doubled separator.
    const std::string here = fs::fromSystemPath(cwd) == "\\" ? std::string() : fs::fromSystemPath(cwd);

    EXPECT_EQ(fs::fullPath("a\\b"), here + "\\a\\b");
    EXPECT_EQ(fs::fullPath("a\\..\\b\\.\\c"), here + "\\b\\c");
    // Doubled separators collapse and a trailing one is kept.
    EXPECT_EQ(fs::fullPath("\\x\\\\y\\..\\z\\"), "\\x\\z\\");
    EXPECT_EQ(fs::fullPath("/x/y"), "\\x\\y");
    // Double-dot parts above the root stay at the root.
    EXPECT_EQ(fs::fullPath("\\..\\..\\x"), "\\x");
    EXPECT_EQ(fs::fullPath("\\"), "\\");
    EXPECT_EQ(fs::fullPath(""), "");
    // An input longer than PATH_MAX gives an empty string.
    EXPECT_EQ(fs::fullPath("\\" + std::string(PATH_MAX, 'a')), "");
}

struct PathCase {
    std::string in;
    std::string parent;
    bool unc;
};

class PathText : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(PathText, ParentAndUnc)
{
    EXPECT_EQ(fs::parentFolder(GetParam().in), GetParam().parent);
    EXPECT_EQ(fs::isUnc(GetParam().in), GetParam().unc);
}

// parentFolder keeps the trailing separator and, for a path ending in one, steps over that last
// folder; only the double-backslash server-and-share form counts as UNC, not the double-backslash
// dot form or two backslashes alone.
INSTANTIATE_TEST_SUITE_P(Paths, PathText,
                         ::testing::Values(PathCase{"\\home\\u\\f.txt", "\\home\\u\\", false},
                                           PathCase{"\\home\\u\\dir\\", "\\home\\u\\", false},
                                           PathCase{"name", "", false},
                                           PathCase{"\\", "", false},
                                           PathCase{"\\\\server\\share", "\\\\server\\", true},
                                           PathCase{"\\\\.\\pipe", "\\\\.\\", false},
                                           PathCase{"\\\\", "\\", false},
                                           PathCase{"", "", false}));

TEST(SystemPath, SeparatorsTurned)
{
    // Only the separators differ between the two forms here.
    EXPECT_EQ(fs::toSystemPath("\\home\\a\\x.txt"), "/home/a/x.txt");
    EXPECT_EQ(fs::fromSystemPath("/home/a/x.txt"), "\\home\\a\\x.txt");
}
