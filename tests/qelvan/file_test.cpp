// SPDX-License-Identifier: MIT
#include <lib_qelvan/exception.h>
#include <lib_qelvan/file.h>
#include <lib_qelvan/filesystem.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <unistd.h>

using namespace qelvan;

// Gives each test a fresh temporary folder, which QTemporaryDir deletes with its contents when the
// fixture is destroyed.
class FileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A library path ("\" separators) inside the temporary folder.
    std::string path(const std::string &name) const
    {
        // The folder's system path is turned into library form first; name may hold further
        // backslashes to reach subfolders.
        return fs::fromSystemPath(dir.path().toStdString()) + "\\" + name;
    }

    std::string contents(const std::string &name) const
    {
        // On a failed read the expectation fails but the test goes on with whatever readAll left
        // in bytes.
        std::string bytes;
        EXPECT_TRUE(File::readAll(path(name), bytes));
        return bytes;
    }

    QTemporaryDir dir;
};

TEST_F(FileTest, WriteThenReadToTheEnd)
{
    File out;
    EXPECT_GE(out.open(path("a.bin"), File::Mode::Create), 0);
    out.write("hello", 5);
    out.close();
    EXPECT_FALSE(out.isOpen());

    File in;
    in.open(path("a.bin"), File::Mode::Read);
    EXPECT_EQ(in.length(), 5);
    char buffer[16] = {};
    EXPECT_EQ(in.read(buffer, sizeof buffer), 5);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    // Reading at end of file gives -1 with no exception, unlike the error cases in FileFailure.
    EXPECT_EQ(in.read(buffer, sizeof buffer), -1); // end of file, no exception
    // seek counts from the start by default and returns the new position; after reading two bytes
    // from 1, tell gives 3.
    EXPECT_EQ(in.seek(1), 1);
    EXPECT_EQ(in.read(buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "el");
    EXPECT_EQ(in.tell(), 3);
    EXPECT_EQ(in.seek(0, File::Origin::End), 5);
}

TEST_F(FileTest, CloseTwiceDoesNothing)
{
    File file;
    file.open(path("a"), File::Mode::CreateReadWrite);
    file.close();
    EXPECT_NO_THROW(file.close());
    File never;
    EXPECT_NO_THROW(never.close());
}

// Each inner block ends the File's life before contents() reads the file, so these checks rely on
// destruction closing it.
TEST_F(FileTest, CreateTruncatesAndAppendAppends)
{
    ASSERT_TRUE(File::writeAll(path("f"), "0123456789"));
    {
        File file;
        file.open(path("f"), File::Mode::Append);
        file.write("ab", 2);
    }
    EXPECT_EQ(contents("f"), "0123456789ab");
    {
        File file;
        file.open(path("f"), File::Mode::Create);
        file.write("x", 1);
    }
    EXPECT_EQ(contents("f"), "x");
    {
        File file; // append creates a missing file
        file.open(path("new"), File::Mode::Append);
        file.write("n", 1);
    }
    EXPECT_EQ(contents("new"), "n");
}

TEST_F(FileTest, CreatedFilesAreReadableAndWritable)
{
    File file;
    file.open(path("p"), File::Mode::Create);
    file.close();
    EXPECT_EQ(fs::windowsAttributes(path("p")) & fs::WinReadOnly, 0u);
}

struct FailureCase {
    const char *expected;
    // act receives the File and the temporary folder in library form.
    std::function<void(File &, const std::string &folder)> act;
};

// Lets gtest print a failing case by its expected class name.
std::ostream &operator<<(std::ostream &out, const FailureCase &c)
{
    return out << c.expected;
}

class FileFailure : public FileTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(FileFailure, RaisesItsClass)
{
    // The existing file lets the cases that need one open it.
    ASSERT_TRUE(File::writeAll(path("exists"), "data"));
    File file;
    try {
        GetParam().act(file, fs::fromSystemPath(dir.path().toStdString()));
    } catch (const FileException &e) {
        EXPECT_STREQ(e.name, GetParam().expected);
        return;
    }
    FAIL() << "nothing was raised";
}

// With a missing folder, Create is expected to raise FileCantOpenException while CreateReadWrite
// raises FileCantCreateException, so the mode decides the class.
INSTANTIATE_TEST_SUITE_P(
    Operations, FileFailure,
    ::testing::Values(
        FailureCase{"FileCantOpenException",
                    [](File &f, const std::string &d) { f.open(d + "\\missing", File::Mode::Read); }},
        FailureCase{"FileCantOpenException",
                    [](File &f, const std::string &d) { f.open(d + "\\no\\such", File::Mode::Create); }},
        FailureCase{"FileCantCreateException",
                    [](File &f, const std::string &d) { f.open(d + "\\no\\such", File::Mode::CreateReadWrite); }},
        FailureCase{"FileCantReadException",
                    [](File &f, const std::string &d) {
                        char b[4];
                        // A file opened for appending is expected to refuse reads.
                        f.open(d + "\\exists", File::Mode::Append);
                        f.read(b, sizeof b);
                    }},
        FailureCase{"FileCantWriteException",
                    [](File &f, const std::string &d) {
                        f.open(d + "\\exists", File::Mode::Read);
                        f.write("x", 1);
                    }},
        FailureCase{"FileCantSeekException",
                    [](File &f, const std::string &d) {
                        f.open(d + "\\exists", File::Mode::Read);
                        // A position before the start of the file.
                        f.seek(-10);
                    }},
        FailureCase{"FileCantCloseException",
                    [](File &f, const std::string &d) {
                        f.open(d + "\\exists", File::Mode::Read);
                        ::close(f.fileHandle()); // the handle went away behind the object's back
                        // The object's own close then fails on the already closed descriptor.
                        f.close();
                    }}),
    [](const ::testing::TestParamInfo<FailureCase> &info) {
        // Two rows share FileCantOpenException, so the index is appended to keep the test names
        // unique.
        return std::string(info.param.expected) + std::to_string(info.index);
    });

TEST_F(FileTest, WholeFileHelpers)
{
    std::string big(200000, '\0');
    // i * 7 wraps to one byte, e.g. i = 37 gives 259, stored as 3; since 7 is odd the data cycles
    // through every byte value, zeros included.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(File::writeAll(path("big"), big));
    EXPECT_EQ(contents("big"), big);

    ASSERT_TRUE(File::writeAll(path("big"), "short")); // truncates
    EXPECT_EQ(contents("big"), "short");

    // bytes starts non-empty to check that a failed readAll clears it.
    std::string bytes = "stale";
    EXPECT_FALSE(File::readAll(path("missing"), bytes));
    EXPECT_TRUE(bytes.empty());
    // writeAll does not create missing folders.
    EXPECT_FALSE(File::writeAll(path("no\\folder\\f"), "x"));
}

TEST_F(FileTest, BackslashesBecomeSlashesOnlyAtTheSystem)
{
    ASSERT_TRUE(fs::makeFolders(path("sub")));
    ASSERT_TRUE(File::writeAll(path("sub\\f.txt"), "in sub"));
    // Qt finds the file with forward slashes, so the backslashes were turned only when the path
    // reached the system.
    EXPECT_TRUE(QFile::exists(dir.path() + "/sub/f.txt"));
    // Dot and double-dot parts in a library path are expected to resolve as they would in the
    // system path.
    EXPECT_EQ(contents("sub\\..\\sub\\.\\f.txt"), "in sub");
}
