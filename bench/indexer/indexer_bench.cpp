// SPDX-License-Identifier: MIT
// Walks a tree of many small files with FileIndexer, keeping every entry as the progress
// dialog does, and runs `find -type f` and `find -printf '%s %T@\n'` over the same tree for
// comparison. Each walk runs in a child process of its own so that its peak memory can be
// told apart. Every walk finds the tree's folders and inodes in the cache (a stat-ing walk
// runs first), and the order of the three walks turns with each run, so that none is always
// the one that follows tree making or another walk. Wall time depends on how busy the
// machine is; the processes' own CPU time is printed too, and each run ends with the
// indexer's wall and CPU time over find -printf's of the same run.
// --tree walks a tree made before (by any means) and leaves it in place; --indexer-only
// runs only the indexer's walks, in this process, for a profiler.
//   indexer_bench [--dir PARENT] [--files N] [--runs N] [--tree FOLDER] [--indexer-only]
#include "transferengine/fileindexer.h"
#include "transferengine/ientryindexerlistener.h"

#include <lib_qelvan/filesystem.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <mutex>
#include <string>
#include <vector>

namespace {

class KeepingListener final : public IEntryIndexerListener
{
public:
    void indexingStarted() override {}
    void entryIndexed(std::unique_ptr<FileInfo> entry) override
    {
        std::lock_guard<std::mutex> guard(lock);
        entries.push_back(std::move(*entry));
    }
    void indexingFinished() override
    {
        std::lock_guard<std::mutex> guard(lock);
        finished = true;
        ended.notify_all();
    }
    void waitForEnd()
    {
        std::unique_lock<std::mutex> guard(lock);
        ended.wait(guard, [this] { return finished; });
    }

    std::mutex lock;
    std::condition_variable ended;
    bool finished = false;
    std::vector<FileInfo> entries;
};

struct Figures {
    double seconds = 0;
    long files = 0;
    long peakKiB = 0;
    double cpuSeconds = 0; // user and system time of the measured process
};

// Files in folders of 100, ten folders to a parent folder.
void makeTree(const std::string &root, long files)
{
    long made = 0;
    for (long top = 0; made < files; ++top) {
        const std::string topFolder = root + "/t" + std::to_string(top);
        ::mkdir(topFolder.c_str(), 0755);
        for (int sub = 0; sub < 10 && made < files; ++sub) {
            const std::string folder = topFolder + "/s" + std::to_string(sub);
            ::mkdir(folder.c_str(), 0755);
            for (int i = 0; i < 100 && made < files; ++i, ++made) {
                const std::string file = folder + "/f" + std::to_string(i) + ".dat";
                const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
                if (fd >= 0) {
                    if (::write(fd, "x", 1) != 1)
                        std::perror("write");
                    ::close(fd);
                }
            }
        }
    }
}

// Waits for the measured child and takes its wall time (since start), peak memory and CPU time.
void awaitChild(pid_t pid, std::chrono::steady_clock::time_point start, Figures &figures)
{
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.peakKiB = usage.ru_maxrss;
    figures.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs body in a child; the child writes the file count to a pipe.
template<typename Body>
Figures inChild(Body body)
{
    int fds[2];
    if (::pipe(fds) != 0)
        std::exit(1);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const long files = body();
        if (::write(fds[1], &files, sizeof files) != sizeof files)
            _exit(2);
        _exit(0);
    }
    ::close(fds[1]);
    Figures figures;
    if (::read(fds[0], &figures.files, sizeof figures.files) != sizeof figures.files)
        figures.files = -1;
    ::close(fds[0]);
    awaitChild(pid, start, figures);
    return figures;
}

long indexTree(const std::string &root)
{
    KeepingListener listener;
    FileIndexer indexer;
    indexer.setListener(&listener);
    indexer.addPaths({qelvan::fs::fromSystemPath(root)});
    indexer.start();
    listener.waitForEnd();
    indexer.requestStop(true);
    return static_cast<long>(listener.entries.size());
}

// find itself is the measured process; its output is counted here, as a listener would.
Figures findTree(const std::string &root, bool withStat)
{
    Figures figures;
    int fds[2];
    if (::pipe(fds) != 0)
        return figures;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::close(fds[1]);
        // -printf with size and time makes find look at every file, as the indexer does.
        if (withStat)
            ::execlp("find", "find", root.c_str(), "-type", "f", "-printf", "%s %T@\\n", static_cast<char *>(nullptr));
        else
            ::execlp("find", "find", root.c_str(), "-type", "f", static_cast<char *>(nullptr));
        _exit(127);
    }
    ::close(fds[1]);
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < got; ++i)
            figures.files += buffer[i] == '\n';
    }
    ::close(fds[0]);
    awaitChild(pid, start, figures);
    return figures;
}

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return ::remove(path);
}

void print(const char *name, const Figures &figures)
{
    std::printf("%-12s %8ld files  %7.3f s (cpu %6.3f s)  %10.0f files/s  peak %7.1f MiB\n", name, figures.files,
                figures.seconds, figures.cpuSeconds, figures.seconds > 0 ? figures.files / figures.seconds : 0.0,
                figures.peakKiB / 1024.0);
}

struct Options {
    std::string parent = "/tmp";
    long files = 100000;
    int runs = 3;
    std::string given; // a tree made before, left in place
    bool indexerOnly = false;
};

Options parseOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--indexer-only")) {
            options.indexerOnly = true;
            continue;
        }
        if (i + 1 == argc)
            break;
        if (!std::strcmp(argv[i], "--dir"))
            options.parent = argv[i + 1];
        else if (!std::strcmp(argv[i], "--files"))
            options.files = std::atol(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--runs"))
            options.runs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--tree"))
            options.given = argv[i + 1];
        ++i;
    }
    return options;
}

// The given tree, or a fresh one under the parent folder; empty when none could be made.
std::string treeToWalk(const Options &options)
{
    if (!options.given.empty()) {
        std::printf("tree: %s, left in place\n", options.given.c_str());
        return options.given;
    }
    std::string pattern = options.parent + "/indexer_bench.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        std::perror("mkdtemp");
        return std::string();
    }
    const std::string root = name.data();
    const auto made = std::chrono::steady_clock::now();
    makeTree(root, options.files);
    std::printf("tree: %ld files under %s, made in %.1f s\n", options.files, root.c_str(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - made).count());
    return root;
}

// The indexer's walks in this process, for a profiler.
void runIndexerOnly(const std::string &root, int runs)
{
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        Figures figures;
        figures.files = indexTree(root);
        figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        print("FileIndexer", figures);
    }
}

// The three walks of one run, in the order the run number turns to.
void compareRun(const std::string &root, int run)
{
    Figures indexer;
    Figures findStat;
    for (int step = 0; step < 3; ++step) {
        switch ((run + step) % 3) {
        case 0:
            indexer = inChild([&root] { return indexTree(root); });
            print("FileIndexer", indexer);
            break;
        case 1:
            print("find", findTree(root, false));
            break;
        default:
            findStat = findTree(root, true);
            print("find -printf", findStat);
            break;
        }
    }
    std::printf("run %d: FileIndexer over find -printf: wall %.2fx, cpu %.2fx\n", run + 1,
                findStat.seconds > 0 ? indexer.seconds / findStat.seconds : 0.0,
                findStat.cpuSeconds > 0 ? indexer.cpuSeconds / findStat.cpuSeconds : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parseOptions(argc, argv);
    const std::string root = treeToWalk(options);
    if (root.empty())
        return 1;

    // A warm cache for all: the first walk of a fresh tree pays for reading it in, folders
    // and inodes alike (find -type f alone reads no inode).
    if (!options.indexerOnly || options.given.empty())
        findTree(root, true);
    if (options.indexerOnly) {
        runIndexerOnly(root, options.runs);
    } else {
        print("empty child", inChild([] { return 0L; }));
        for (int run = 0; run < options.runs; ++run)
            compareRun(root, run);
    }

    if (options.given.empty())
        ::nftw(root.c_str(), removeEntry, 64, FTW_DEPTH | FTW_PHYS);
    return 0;
}
