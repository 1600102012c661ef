// SPDX-License-Identifier: MIT
#include "transferengine/fileindexer.h"

#include "transferengine/ientryindexerlistener.h"

#include <lib_qelvan/filesystem.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string lib(const QString &path)
{
    return qelvan::fs::fromSystemPath(QFile::encodeName(path).toStdString());
}

// Keeps what the indexer reports; the test thread waits for the end of the walk.
class CollectingListener final : public IEntryIndexerListener
{
public:
    void indexingStarted() override
    {
        std::lock_guard<std::mutex> guard(lock);
        ++started;
    }
    void entryIndexed(std::unique_ptr<FileInfo> entry) override
    {
        std::lock_guard<std::mutex> guard(lock);
        entries.push_back(*entry);
    }
    void indexingFinished() override
    {
        std::lock_guard<std::mutex> guard(lock);
        ++finished;
        ended.notify_all();
    }

    void waitForEnd()
    {
        std::unique_lock<std::mutex> guard(lock);
        ended.wait(guard, [this] { return finished > 0; });
    }
    std::vector<std::string> relativePaths()
    {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<std::string> paths;
        for (const FileInfo &entry : entries)
            paths.push_back(entry.relativePath);
        return paths;
    }

    std::mutex lock;
    std::condition_variable ended;
    int started = 0;
    int finished = 0;
    std::vector<FileInfo> entries;
};

class FileIndexerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { FileIndexer::setExamineHookForTesting({}); }

    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    QString makeFile(const QString &name, const QByteArray &content = QByteArray())
    {
        const QString filePath = path(name);
        QDir().mkpath(QFileInfo(filePath).absolutePath());
        QFile file(filePath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return filePath;
    }
    void makeFolder(const QString &name) { ASSERT_TRUE(QDir().mkpath(path(name))); }

    // Walks the items (names under the temporary directory) to the end.
    void index(const QStringList &names)
    {
        std::vector<std::string> paths;
        for (const QString &name : names)
            paths.push_back(lib(path(name)));
        indexer.setListener(&listener);
        indexer.addPaths(paths);
        indexer.start();
        listener.waitForEnd();
        indexer.requestStop(true); // the walk has ended; this joins the thread
    }

    QTemporaryDir dir;
    CollectingListener listener;
    FileIndexer indexer; // after the listener: ends before it
};

struct WalkCase {
    const char *name;
    QStringList chosen;
    std::vector<std::string> expected;
};

void PrintTo(const WalkCase &walkCase, std::ostream *out)
{
    *out << walkCase.name;
}

class FileIndexerWalk : public FileIndexerTest, public ::testing::WithParamInterface<WalkCase>
{
};

TEST_P(FileIndexerWalk, ReportsInQueueOrderRelativeToTheFirstItemsFolder)
{
    // A holds f1, f2 and B; B holds x.txt and the folder C with y.txt.
    makeFile(QStringLiteral("A/f1"), "1");
    makeFile(QStringLiteral("A/f2"), "22");
    makeFile(QStringLiteral("A/B/x.txt"), "xxx");
    makeFile(QStringLiteral("A/B/C/y.txt"), "yyyy");

    index(GetParam().chosen);
    EXPECT_EQ(listener.relativePaths(), GetParam().expected);
    EXPECT_EQ(listener.started, 1);
    EXPECT_EQ(listener.finished, 1);
    EXPECT_TRUE(indexer.isDone());
    EXPECT_FALSE(indexer.isRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Selections, FileIndexerWalk,
    ::testing::Values(
        WalkCase{"OneFolder", {QStringLiteral("A/B")}, {"B\\x.txt", "B\\C\\y.txt"}},
        WalkCase{"FolderWithTrailingSeparator", {QStringLiteral("A/B/")}, {"B\\x.txt", "B\\C\\y.txt"}},
        WalkCase{"OneFile", {QStringLiteral("A/f1")}, {"f1"}},
        // Folders are walked breadth-first, after the items chosen beside them.
        WalkCase{"SeveralItemsOfOneFolder",
                 {QStringLiteral("A/f1"), QStringLiteral("A/B"), QStringLiteral("A/f2")},
                 {"f1", "f2", "B\\x.txt", "B\\C\\y.txt"}},
        WalkCase{"ItemBelowTheRoot", {QStringLiteral("A/f1"), QStringLiteral("A/B/C")}, {"f1", "B\\C\\y.txt"}},
        // Not below the first item's folder: named from its own folder, not cut at random.
        WalkCase{"ItemOutsideTheRoot", {QStringLiteral("A/B/x.txt"), QStringLiteral("A/f2")}, {"x.txt", "f2"}},
        WalkCase{"DottedPath", {QStringLiteral("A/B/../f2")}, {"f2"}}),
    [](const ::testing::TestParamInfo<WalkCase> &info) { return std::string(info.param.name); });

TEST_F(FileIndexerTest, EntriesCarryFullPathSizeTimeAndTotal)
{
    const QString x = makeFile(QStringLiteral("A/B/x.txt"), "xxx");
    const QString y = makeFile(QStringLiteral("A/B/C/y.txt"), "yyyy");
    index({QStringLiteral("A/B")});

    ASSERT_EQ(listener.entries.size(), 2u);
    const FileInfo &first = listener.entries[0];
    EXPECT_EQ(first.localPath, lib(x));
    EXPECT_EQ(first.size, 3);
    EXPECT_EQ(first.modifiedTime, QFileInfo(x).lastModified().toSecsSinceEpoch());
    EXPECT_FALSE(first.isDirectory);
    EXPECT_EQ(first.kind, 2u);
    EXPECT_EQ(first.fileID, 0u);
    EXPECT_EQ(first.attributes, qelvan::fs::windowsAttributes(lib(x)));
    EXPECT_EQ(listener.entries[1].localPath, lib(y));
    EXPECT_EQ(indexer.totalSize(), 7u);
}

TEST_F(FileIndexerTest, HiddenFilesAreReported)
{
    makeFile(QStringLiteral("A/.hidden"), "h");
    index({QStringLiteral("A")});
    ASSERT_EQ(listener.relativePaths(), std::vector<std::string>{"A\\.hidden"});
    EXPECT_TRUE(listener.entries[0].attributes & qelvan::fs::WinHidden);
}

TEST_F(FileIndexerTest, UnreadablePathsAreReportedWithSizeZero)
{
    makeFile(QStringLiteral("A/real"), "abc");
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(path(QStringLiteral("A/dangling"))).constData()), 0);
    index({QStringLiteral("A/missing"), QStringLiteral("A/dangling"), QStringLiteral("A/real")});

    EXPECT_EQ(listener.relativePaths(), (std::vector<std::string>{"missing", "dangling", "real"}));
    EXPECT_EQ(listener.entries[0].size, 0);
    EXPECT_EQ(listener.entries[1].size, 0);
    EXPECT_EQ(listener.entries[2].size, 3);
    EXPECT_EQ(indexer.totalSize(), 3u);
}

TEST_F(FileIndexerTest, EmptyFoldersYieldNothing)
{
    makeFolder(QStringLiteral("E1/inner"));
    makeFolder(QStringLiteral("E2"));
    index({QStringLiteral("E1"), QStringLiteral("E2")});
    EXPECT_TRUE(listener.entries.empty());
    EXPECT_EQ(listener.finished, 1);
    EXPECT_EQ(indexer.totalSize(), 0u);
}

// Guards an endless walk: a link back to a folder above was followed again and again.
TEST_F(FileIndexerTest, LinkBackToAnAncestorIsWalkedOnce)
{
    makeFile(QStringLiteral("L/f"), "f");
    ASSERT_EQ(::symlink("..", QFile::encodeName(path(QStringLiteral("L/up"))).constData()), 0);
    ASSERT_EQ(::symlink(".", QFile::encodeName(path(QStringLiteral("L/self"))).constData()), 0);
    index({QStringLiteral("L")});
    // "up" leads to the temporary directory itself, which holds L once more.
    EXPECT_EQ(listener.relativePaths(), std::vector<std::string>{"L\\f"});
}

TEST_F(FileIndexerTest, PipesAndSocketsAreNotOffered)
{
    makeFile(QStringLiteral("P/plain"), "p");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("P/fifo"))).constData(), 0600), 0);
    index({QStringLiteral("P"), QStringLiteral("P/fifo")});
    EXPECT_EQ(listener.relativePaths(), std::vector<std::string>{"P\\plain"});
}

// The order the walk promises, worked out the plain way: one queue of paths, each folder
// read with readdir when its turn comes and its entries put at the back, each file
// reported when its turn comes, links and special files left out.
std::vector<std::string> breadthFirstFiles(const std::string &root)
{
    std::vector<std::string> files;
    std::deque<std::string> queue{root};
    const std::string parent = root.substr(0, root.rfind('/') + 1);
    while (!queue.empty()) {
        const std::string path = queue.front();
        queue.pop_front();
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISREG(st.st_mode)) {
            std::string relative = path.substr(parent.size());
            std::replace(relative.begin(), relative.end(), '/', '\\');
            files.push_back(relative);
        } else if (S_ISDIR(st.st_mode)) {
            DIR *dir = ::opendir(path.c_str());
            if (!dir)
                continue;
            while (const dirent *entry = ::readdir(dir)) {
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    queue.push_back(path + '/' + entry->d_name);
            }
            ::closedir(dir);
        }
    }
    return files;
}

// Many folders of many files: the walk and its helper thread both list folders, and
// what they find must come out in the one breadth-first order.
TEST_F(FileIndexerTest, ManyFoldersComeOutInBreadthFirstOrder)
{
    for (int top = 0; top < 12; ++top) {
        for (int sub = 0; sub < 6; ++sub) {
            for (int i = 0; i < 25; ++i)
                makeFile(QStringLiteral("T/t%1/s%2/f%3").arg(top).arg(sub).arg(i), "x");
        }
        makeFile(QStringLiteral("T/t%1/top-file").arg(top), "yy");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("T/t3/fifo"))).constData(), 0600), 0);
    ASSERT_EQ(::symlink("s1", QFile::encodeName(path(QStringLiteral("T/t4/link"))).constData()), 0);
    const std::vector<std::string> expected =
        breadthFirstFiles(QFile::encodeName(path(QStringLiteral("T"))).toStdString());
    ASSERT_EQ(expected.size(), 12u * (6 * 25 + 1));

    index({QStringLiteral("T")});
    EXPECT_EQ(listener.relativePaths(), expected);
    EXPECT_EQ(indexer.totalSize(), 12u * (6 * 25 + 2));
}

// Guards following a link inside a chosen folder: a folder replaced by a link after it
// was found was opened through the link.
TEST_F(FileIndexerTest, FolderReplacedByALinkAfterItWasFoundIsNotFollowed)
{
    makeFile(QStringLiteral("A/sub/inside"), "i");
    makeFile(QStringLiteral("elsewhere/secret"), "s");
    const QString sub = path(QStringLiteral("A/sub"));
    FileIndexer::setExamineHookForTesting([sub](const std::string &examined) {
        if (examined == lib(sub)) {
            QDir(sub).removeRecursively();
            ::symlink("../elsewhere", QFile::encodeName(sub).constData());
        }
    });
    index({QStringLiteral("A")});
    EXPECT_TRUE(listener.entries.empty());
    EXPECT_EQ(listener.finished, 1);
}

TEST_F(FileIndexerTest, StopWhileAFolderIsListedQueuesNoMoreOfIt)
{
    for (int i = 0; i < 50; ++i)
        makeFile(QStringLiteral("Big/f%1").arg(i), "x");
    makeFile(QStringLiteral("later"), "l");
    const std::string big = lib(path(QStringLiteral("Big")));
    FileIndexer::setExamineHookForTesting([this, big](const std::string &examined) {
        if (examined == big)
            indexer.stop();
    });
    index({QStringLiteral("Big"), QStringLiteral("later")});

    EXPECT_TRUE(listener.entries.empty());
    EXPECT_EQ(listener.started, 1);
    EXPECT_EQ(listener.finished, 1);
    EXPECT_TRUE(indexer.isDone());
}

TEST_F(FileIndexerTest, StopFromAnotherThreadDuringALongWalkEndsIt)
{
    for (int i = 0; i < 3000; ++i)
        makeFile(QStringLiteral("Many/d%1/f").arg(i % 30) + QString::number(i));
    std::atomic<int> examined{0};
    std::atomic<bool> stopped{false};
    // The walk holds at its hundredth path until the stop is made: a walk this fast could
    // otherwise end before the test thread gets to stop it.
    FileIndexer::setExamineHookForTesting([&examined, &stopped](const std::string &) {
        if (examined.fetch_add(1) + 1 == 100) {
            while (!stopped.load())
                std::this_thread::yield();
        }
    });

    indexer.setListener(&listener);
    indexer.addPaths({lib(path(QStringLiteral("Many")))});
    indexer.start();
    while (examined.load() < 100 && !indexer.isDone())
        std::this_thread::yield();
    indexer.stop();
    stopped.store(true);
    listener.waitForEnd();
    indexer.requestStop(true);

    EXPECT_TRUE(indexer.isDone());
    EXPECT_EQ(listener.finished, 1);
    const size_t reported = listener.entries.size();
    EXPECT_LT(reported, 3000u);
    uint64_t sum = 0;
    for (const FileInfo &entry : listener.entries)
        sum += static_cast<uint64_t>(entry.size);
    EXPECT_EQ(indexer.totalSize(), sum);
}

TEST_F(FileIndexerTest, DestroyingARunningIndexerEndsItsWalkFirst)
{
    for (int i = 0; i < 500; ++i)
        makeFile(QStringLiteral("D/f%1").arg(i));
    CollectingListener own;
    {
        FileIndexer walker;
        walker.setListener(&own);
        walker.addPaths({lib(path(QStringLiteral("D")))});
        walker.start();
    }
    // The destructor waited: the walk has ended and reported its end.
    EXPECT_EQ(own.finished, 1);
}

} // namespace
