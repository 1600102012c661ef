// SPDX-License-Identifier: MIT
// Transfers (a) one large file and (b) many small files in nested folders through the
// in-memory pipe, from one temporary folder to another on the same disk, and times
// `cp -r` of the same tree for comparison. The large file also goes between engines that
// verify it with the content digest, twice each way in the order plain, verified, verified,
// plain.
//   transferengine_bench [--dir PARENT] [--size-mib N] [--files N]
#include "transferengine/fileinfo.h"
#include "transferengine/filemanager.h"
#include "transferengine/ftreceiver.h"
#include "transferengine/ftsender.h"
#include "transferengine/ifiletransfermanagerlistener.h"
#include "transferengine/memorypipe.h"

#include <lib_qelvan/filesystem.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Counts the engines' reports for the check line: a completion with a nonzero file ID counts a
// file, one with ID 0 counts as a finished report, and each cancel or error report adds one to
// errors.
class CountingListener final : public IFileTransferManagerListener
{
public:
    void sendingStarted(FileManager *) override {}
    void sendingProgress(uint64_t, int64_t, int64_t) override {}
    void sendingCompleted(uint64_t fileID) override { fileID ? ++filesSent : ++finished; }
    void sendingCanceled(bool) override { ++errors; }
    void sendingPaused(bool, bool) override {}
    void sendingPaused(uint64_t, bool, bool) override {}
    void sendingError(uint64_t, bool, uint8_t) override { ++errors; }
    void receivingStarted(FileManager *) override {}
    void receivingProgress(uint64_t, int64_t, int64_t) override {}
    void receivingCompleted(uint64_t fileID) override { fileID ? ++filesReceived : ++finished; }
    void receivingCanceled(bool) override { ++errors; }
    void receivingPaused(bool, bool) override {}
    void receivingPaused(uint64_t, bool, bool) override {}
    void receivingError(uint64_t, bool, uint8_t) override { ++errors; }

    long filesSent = 0;
    long filesReceived = 0;
    int finished = 0;
    long errors = 0;
};

// Turns a Qt path into the engine's string form, through Qt's file-name encoding and then
// qelvan::fs::fromSystemPath.
std::string lib(const QString &path)
{
    return qelvan::fs::fromSystemPath(QFile::encodeName(path).toStdString());
}

// User plus system CPU time, in seconds, of this process (RUSAGE_SELF) or of its reaped children
// (RUSAGE_CHILDREN); callers take the difference of two readings.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Peak resident memory of this process since the last reset, in KiB.
long peakKiB()
{
    // VmHWM is the resident high-water mark in kB; atol stops at the unit, and -1 comes back when
    // the line is missing.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

void resetPeak()
{
    // On Linux, writing 5 to clear_refs resets the high-water mark, so peakKiB afterwards covers
    // only the transfer that follows.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

void writeFile(const QString &path, const QByteArray &bytes, qint64 repeat = 1)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    // The same block is written repeat times; main's 1 MiB block written sizeMiB times makes a
    // file of sizeMiB MiB.
    for (qint64 i = 0; i < repeat; ++i)
        file.write(bytes);
}

QByteArray block(int size, uint32_t seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        // Fixed-seed linear congruential generator keeping the top byte of each state, so a given
        // size and seed always give the same bytes.
        seed = seed * 1664525u + 1013904223u;
        bytes[i] = char(seed >> 24);
    }
    return bytes;
}

struct Totals {
    qint64 bytes = 0;
    long files = 0;
};

Totals measureTree(const QString &dir)
{
    Totals totals;
    // Counts regular files below dir, recursing into subfolders; folders add neither bytes nor
    // files.
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        totals.bytes += it.fileInfo().size();
        ++totals.files;
    }
    return totals;
}

// Compares each file under a with the file at the same relative path under b, 1 MiB at a time; a
// file present only under b is not looked at.
bool sameTree(const QString &a, const QString &b)
{
    QDirIterator it(a, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile left(path);
        // path.mid(a.size()) keeps the part after a, starting with "/", so src/large.bin is
        // matched with engine/large.bin.
        QFile right(b + path.mid(a.size()));
        if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly) || left.size() != right.size())
            return false;
        while (!left.atEnd()) {
            if (left.read(1 << 20) != right.read(1 << 20))
                return false;
        }
    }
    return true;
}

double runCp(const QString &from, const QString &to, double &cpu)
{
    // cp runs in a forked child; RUSAGE_CHILDREN includes it only after waitpid has reaped it, so
    // the difference is cp's CPU time.
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        const QByteArray source = QFile::encodeName(from);
        const QByteArray target = QFile::encodeName(to);
        // The child reaches _exit(127) only when exec fails, and the parent then reports cp as
        // failed.
        execlp("cp", "cp", "-r", source.constData(), target.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = timer.nsecsElapsed() / 1e9;
    cpu = cpuSeconds(RUSAGE_CHILDREN) - cpuBefore;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "cp -r failed\n");
    return seconds;
}

void runCase(const char *title, const QString &work, const QString &item, bool isFolder, uint64_t extensions = 0)
{
    const QString source = work + QStringLiteral("/src/") + item;
    const QString engineTarget = work + QStringLiteral("/engine");
    const QString cpTarget = work + QStringLiteral("/cp");
    // Both targets are removed so each case starts empty; cp then has no cp folder, so cp -r makes
    // cp itself the copy of the item.
    QDir(engineTarget).removeRecursively();
    QDir(cpTarget).removeRecursively();
    QDir().mkpath(engineTarget);
    const Totals totals = isFolder ? measureTree(source) : Totals{QFileInfo(source).size(), 1};

    MemoryPipe pipe;
    CountingListener events;
    FTSender sender(pipe.end(MemoryPipe::SenderSide), &events);
    FTReceiver receiver(pipe.end(MemoryPipe::ReceiverSide), &events);
    // Both ends get the same extension bits: main passes 0 for the plain runs and
    // FTExtensions::Verify for the verified ones.
    sender.offerExtensions(extensions);
    receiver.offerExtensions(extensions);
    const std::string local = lib(source);
    const std::string relative = item.toStdString();
    sender.start({FileInfo(local, relative, qelvan::fs::size(local), qelvan::fs::modifiedTime(local), isFolder)});
    receiver.start(lib(engineTarget), true);

    // The peak is reset and CPU read only now, so none of the setup above counts towards the
    // engine's figures.
    resetPeak();
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer timer;
    timer.start();
    // Pumps sender and receiver in this thread until both are idle; the count it returns is
    // printed as passes.
    const long passes = MemoryPipe::runUntilIdle(&sender, &receiver);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    const long peak = peakKiB();

    double cpCpu = 0;
    const double cpSeconds = runCp(source, cpTarget, cpCpu);
    // The whole src folder is compared, which in each case holds only the item transferred,
    // against the engine's target folder.
    const bool identical = sameTree(work + QStringLiteral("/src"), engineTarget);

    std::printf("%s: %ld files, %.1f MiB\n", title, totals.files, totals.bytes / 1048576.0);
    // MB/s divides by 10^6 bytes, so 1024 MiB in 2 s prints 536.9 MB/s.
    std::printf("  engine   %8.3f s  %9.1f MB/s  %9.0f files/s  CPU %.3f s  peak memory %.1f MiB  (%ld passes)\n",
                seconds, totals.bytes / 1e6 / seconds, totals.files / seconds, cpu, peak / 1024.0, passes);
    std::printf("  cp -r    %8.3f s  %9.1f MB/s  %9.0f files/s  CPU %.3f s\n", cpSeconds,
                totals.bytes / 1e6 / cpSeconds, totals.files / cpSeconds, cpCpu);
    std::printf("  engine time / cp time: %.2f\n", seconds / cpSeconds);
    std::printf("  check: %s, %ld sent, %ld received, %d finished reports, %ld errors\n",
                identical ? "identical" : "DIFFERENT", events.filesSent, events.filesReceived, events.finished,
                events.errors);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString parent = QDir::tempPath();
    qint64 sizeMiB = 1024;
    int files = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--dir"))
            parent = QString::fromLocal8Bit(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--size-mib"))
            sizeMiB = std::atoll(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--files"))
            files = std::atoi(argv[i + 1]);
    }

    std::printf("Every written file is flushed to disk when the engine closes it; cp -r does not flush.\n"
                "MB/s counts 10^6 bytes. Work folder under %s\n\n",
                qPrintable(parent));

    {
        // Each case has its own temporary work folder, removed with its contents when the block
        // ends.
        QTemporaryDir work(parent + QStringLiteral("/transferengine-bench-XXXXXX"));
        QDir().mkpath(work.path() + QStringLiteral("/src"));
        writeFile(work.path() + QStringLiteral("/src/large.bin"), block(1 << 20, 1), sizeMiB);
        // Alternately, so that neither mode gains from coming second.
        for (int round = 0; round < 2; ++round) {
            if (round == 0)
                runCase("(a) one large file", work.path(), QStringLiteral("large.bin"), false);
            runCase("(a) one large file, verified", work.path(), QStringLiteral("large.bin"), false, FTExtensions::Verify);
            if (round == 1)
                runCase("(a) one large file", work.path(), QStringLiteral("large.bin"), false);
        }
    }
    {
        QTemporaryDir work(parent + QStringLiteral("/transferengine-bench-XXXXXX"));
        const QString tree = work.path() + QStringLiteral("/src/tree");
        const QByteArray content = block(4096, 2);
        // 10 folders of 10 subfolders; the files spread evenly over the 100 leaves.
        for (int i = 0; i < files; ++i) {
            // File i lands in d(i%10)/s(i/10%10), so file 1234 goes to d4/s3; files 0 to 99
            // between them reach all 100 leaves, which is why mkpath runs only for i < 100.
            const QString folder = tree + QStringLiteral("/d%1/s%2").arg(i % 10).arg(i / 10 % 10);
            if (i < 100)
                QDir().mkpath(folder);
            // Every small file holds the same 4096 bytes.
            writeFile(folder + QStringLiteral("/file%1.dat").arg(i), content);
        }
        runCase("(b) small files in nested folders", work.path(), QStringLiteral("tree"), true);
    }
    return 0;
}
