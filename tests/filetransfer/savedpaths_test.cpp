// SPDX-License-Identifier: MIT
#include "pluginfixture.h"

#include <QFile>

// The store reads data/paths.dat under the test folder; these helpers write and read that file
// directly.
class SavedPathsTest : public PluginFixture
{
protected:
    void writePaths(const QByteArray &text) { makeFile(QStringLiteral("data/paths.dat"), text); }
    QByteArray readPaths()
    {
        QFile file(path(QStringLiteral("data/paths.dat")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    SavedPaths &store() { return context().savedPaths; }
};

TEST_F(SavedPathsTest, LinesAreTrimmedAndALaterLineWins)
{
    // Keys and values are trimmed, and a CRLF ending is accepted. A line without '=' is skipped,
    // and a line splits at its first '='. The later a=2 wins, and the last line without a newline
    // is ignored.
    writePaths("a=1\n  b  =  \\x\\y \r\nnoequals\nc=\nd=e=f\na=2\nlast=unfinished");
    EXPECT_EQ(store().lookupPath("a"), "2");
    EXPECT_EQ(store().lookupPath("b"), "\\x\\y");
    EXPECT_EQ(store().lookupPath("c"), "");
    EXPECT_EQ(store().lookupPath("d"), "e=f");
    EXPECT_EQ(store().lookupPath("noequals"), "");
    EXPECT_EQ(store().lookupPath("last"), "");
}

TEST_F(SavedPathsTest, RememberAppendsOnlyForANewKey)
{
    writePaths("a=1\na=2\n");
    // A key that already holds a value is not overwritten, and the file is left unchanged.
    EXPECT_FALSE(store().rememberPath("a", "3"));
    EXPECT_EQ(store().lookupPath("a"), "2");
    EXPECT_TRUE(store().rememberPath("s1", "\\home\\me"));
    EXPECT_EQ(store().lookupPath("s1"), "\\home\\me");
    // A new key is appended as key=value with a newline, after the lines already there.
    EXPECT_EQ(readPaths(), QByteArray("a=1\na=2\ns1=\\home\\me\n"));
}

TEST_F(SavedPathsTest, AKeyWithAnEmptyValueMayBeFilled)
{
    writePaths("k=\n");
    // An empty value counts as unset, so the key can be filled in.
    EXPECT_TRUE(store().rememberPath("k", "v"));
    EXPECT_EQ(store().lookupPath("k"), "v");
}

TEST_F(SavedPathsTest, FileIsCreatedWhenMissingAndReadAfterClear)
{
    EXPECT_TRUE(store().rememberPath("s", "\\f"));
    EXPECT_EQ(readPaths(), QByteArray("s=\\f\n"));
    // Clearing unloads the store, and the next lookup reads the file again.
    store().clearPaths();
    EXPECT_FALSE(store().isLoaded());
    EXPECT_EQ(store().lookupPath("s"), "\\f");
}

TEST_F(SavedPathsTest, FollowsTheDataFolderOfEachLoad)
{
    store().rememberPath("s", "one");
    host.dataFolder = path(QStringLiteral("other")).toStdString();
    // A new data folder is not read until the next login reloads the store.
    EXPECT_EQ(store().lookupPath("s"), "one"); // loaded already
    plugin->onLogin();
    EXPECT_EQ(store().lookupPath("s"), "");
    EXPECT_NE(store().filePath().find("other"), std::string::npos);
}

TEST_F(SavedPathsTest, UnwritableFolderStillRemembersForThisLogin)
{
    host.dataFolder = path(QStringLiteral("missing/deeper")).toStdString();
    // The folder does not exist, so writing fails. The value is still kept in memory for this
    // login, and the call returns true.
    EXPECT_TRUE(store().rememberPath("s", "v"));
    EXPECT_EQ(store().lookupPath("s"), "v");
}

struct ForgedCase {
    const char *name;
    std::string key;
    std::string value;
};

class ForgedLines : public SavedPathsTest, public ::testing::WithParamInterface<ForgedCase>
{
};

// A key or value that could forge a line of its own (or another key) is refused.
TEST_P(ForgedLines, AreRefused)
{
    // A CR or LF in either field, or an '=' in the key, is refused. Nothing is written, and
    // "victim" is absent even after a reload.
    EXPECT_FALSE(store().rememberPath(GetParam().key, GetParam().value));
    EXPECT_TRUE(readPaths().isEmpty());
    store().clearPaths();
    EXPECT_EQ(store().lookupPath("victim"), "");
}

INSTANTIATE_TEST_SUITE_P(
    SavedPathsTest, ForgedLines,
    ::testing::Values(ForgedCase{"LineFeedInValue", "s", "x\nvictim=\\etc"},
                      ForgedCase{"CarriageReturnInValue", "s", "x\rvictim=\\etc"},
                      ForgedCase{"LineFeedInKey", "s\nvictim", "\\etc"},
                      ForgedCase{"CarriageReturnInKey", "s\rvictim", "\\etc"},
                      ForgedCase{"EqualsInKey", "victim=\\etc\ns", "x"}, ForgedCase{"OnlyEqualsInKey", "a=b", "x"}),
    [](const ::testing::TestParamInfo<ForgedCase> &info) { return std::string(info.param.name); });
