// SPDX-License-Identifier: MIT
#include "antivirtestsupport.h"

#include "../pluginfixture.h"

#include "antivir/antivirusinfo.h"
#include "antivir/antivirusmanager.h"
#include "antivir/installedproductscanner.h"
#include "lib_qelvan/thread.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using antivirtest::waitFor;
using antivirtest::writeScript;

namespace {

// Adds to the plugin fixture a way to choose an external tool and a one-call scan that gathers
// every report of a fresh manager.
class AntivirusManagerTest : public PluginFixture
{
protected:
    // The argument template's $path marker stands for the scanned file. The default template is
    // the marker alone, so the tool gets the file as its only argument, $1.
    void useTool(const QString &tool, const QString &arguments = QStringLiteral("$path"))
    {
        context().settings.scanExternalTool = true;
        context().settings.usedAvFilePath = tool.toStdString();
        context().settings.usedAvNameCmdName = arguments.toStdString();
    }

    // Scans the files with a new manager and returns what it reported, "all" included.
    QStringList scan(const QStringList &files)
    {
        // A new manager per call means each call sees exactly one "all". The recorder is connected
        // before addFiles, so no early report can be missed.
        AntivirusManager manager;
        ScanRecorder recorder(manager);
        manager.addFiles(files);
        // waitFor serves the event loop, which is what delivers the recorder's slots. A timeout
        // only fails this expectation, and whatever was collected so far is still returned.
        EXPECT_TRUE(waitFor([&] { return recorder.allScanned() == 1; }));
        return recorder.events;
    }
};

// One row: the gtest name, the shell body of the tool script, and the verdict word expected before
// the file's path.
struct ToolCase {
    const char *name;
    QByteArray body;
    const char *verdict;
};

class ToolOutcomeTest : public AntivirusManagerTest, public ::testing::WithParamInterface<ToolCase>
{
};

// Across the rows, exit 0 with the file still present reads as clean. A nonzero exit, or a file
// the tool removed even with exit 0, reads as virus. A tool killed by a signal reads as error.
TEST_P(ToolOutcomeTest, ExitAndFileDecideTheVerdict)
{
    const QString file = makeFile(QStringLiteral("in/file.txt"), "data");
    useTool(writeScript(dir.path(), QStringLiteral("tool"), GetParam().body));
    EXPECT_EQ(scan({file}), (QStringList{QString::fromLatin1(GetParam().verdict) + QLatin1Char(' ') + file,
                                         QStringLiteral("all")}));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolOutcomeTest,
    ::testing::Values(ToolCase{"ExitZeroLeavesFile", "exit 0", "clean"},
                      ToolCase{"ExitThreeLeavesFile", "exit 3", "virus"},
                      ToolCase{"ExitZeroRemovesFile", "rm -f \"$1\"; exit 0", "virus"},
                      ToolCase{"ExitThreeRemovesFile", "rm -f \"$1\"; exit 3", "virus"},
                      ToolCase{"Crashes", "kill -SEGV $$", "error"}),
    [](const ::testing::TestParamInfo<ToolCase> &info) { return std::string(info.param.name); });

// Mended: a tool that cannot be started used to look like a clean exit.
TEST_F(AntivirusManagerTest, MissingToolIsAnErrorNotClean)
{
    // path() names a file in the fixture folder that is never created, so the tool cannot be
    // started at all. The expected report is error rather than clean.
    const QString file = makeFile(QStringLiteral("in/file.txt"), "data");
    useTool(path(QStringLiteral("no-such-tool")));
    EXPECT_EQ(scan({file}), (QStringList{QStringLiteral("error ") + file, QStringLiteral("all")}));
}

// Mended: the partner's file name used to become part of one command line.
TEST_F(AntivirusManagerTest, HostileFileNameReachesTheToolAsOneArgument)
{
    // The name holds quotes, the literal marker text, a semicolon and a command substitution. If
    // any of them were read by a shell, pwned or pwned2 would be created.
    const QString file = makeFile(QStringLiteral("in/odd \"q\" 'r' $path ; touch pwned; $(touch pwned2).txt"), "x");
    const QString record = path(QStringLiteral("arguments"));
    // The script logs each argument on its own line, then succeeds only if its third argument is
    // an existing file. A clean verdict therefore shows the quoted template word a b stayed one
    // argument and the whole name arrived as $3.
    useTool(writeScript(dir.path(), QStringLiteral("tool"),
                        "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + record.toUtf8() + "'; done\n"
                        "test -f \"$3\""),
            QStringLiteral("--report \"a b\" $path"));

    EXPECT_EQ(scan({file}), (QStringList{QStringLiteral("clean ") + file, QStringLiteral("all")}));
    QFile recorded(record);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    // The log must hold exactly three lines: the two template words, then the unchanged file name.
    EXPECT_EQ(QString::fromUtf8(recorded.readAll()), QStringLiteral("--report\na b\n") + file + QLatin1Char('\n'));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("pwned"))));
    // pwned2 is checked relative to the working directory, because that is where a command
    // substitution run by a shell would have created it.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("pwned2")));
}

TEST_F(AntivirusManagerTest, SeveralFilesAreScannedInOrderThenOneAllFilesScanned)
{
    // The tool exits 1 for content containing bad, which makes only the second file a virus.
    const QStringList files{makeFile(QStringLiteral("in/1.txt"), "ok"), makeFile(QStringLiteral("in/2.txt"), "bad"),
                            makeFile(QStringLiteral("in/3.txt"), "ok")};
    useTool(writeScript(dir.path(), QStringLiteral("tool"), "grep -q bad \"$1\" && exit 1; exit 0"));
    // Reports come in the order the files were added, and the single "all" comes last.
    EXPECT_EQ(scan(files), (QStringList{QStringLiteral("clean ") + files[0], QStringLiteral("virus ") + files[1],
                                        QStringLiteral("clean ") + files[2], QStringLiteral("all")}));
}

// Mended: destroying the manager used to wait without end for a tool that never returns.
TEST_F(AntivirusManagerTest, DestroyingTheManagerStopsAHangingTool)
{
    const QString file = makeFile(QStringLiteral("in/file.txt"), "data");
    const QString started = path(QStringLiteral("started"));
    // The script touches the started file before anything else, so the test knows the tool is
    // running. exec makes sleep replace the shell, so the process left hanging is the sleeping one
    // itself.
    useTool(writeScript(dir.path(), QStringLiteral("tool"),
                        "touch '" + started.toUtf8() + "'\nexec sleep 100000"));
    auto manager = std::make_unique<AntivirusManager>();
    ScanRecorder recorder(*manager);
    manager->addFile(file);
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(started); }));
    // reset destroys the manager while the tool still sleeps, and it must return. processEvents
    // then delivers anything already queued, which must be nothing: no verdict for the interrupted
    // file and no "all".
    manager.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.events.isEmpty());
}

// ---- the installed product: the real ClamAV with a signature database of the tests' own

class InstalledProductTest : public AntivirusManagerTest
{
protected:
    // Skips when clamscan is not on PATH. Otherwise the options variable points the
    // installed-product scanner at the tests' own database before refresh, so discovery must then
    // report a product executable.
    void SetUp() override
    {
        AntivirusManagerTest::SetUp();
        // A fatal failure in the base SetUp stops here, before any environment is changed.
        if (HasFatalFailure())
            return;
        if (QStandardPaths::findExecutable(QStringLiteral("clamscan")).isEmpty())
            GTEST_SKIP() << "ClamAV is not installed";
        database = antivirtest::writeSignatureDatabase(dir.path());
        useOptions(QStringLiteral("-d '%1'").arg(database));
        context().antivirusInfo.refresh();
        ASSERT_FALSE(context().antivirusInfo.productExe().isEmpty());
    }
    void TearDown() override
    {
        // The options variable belongs to the whole process, so it is removed before the next test
        // starts.
        qunsetenv(InstalledProductScanner::optionsVariable);
        AntivirusManagerTest::TearDown();
    }
    static void useOptions(const QString &options)
    {
        qputenv(InstalledProductScanner::optionsVariable, options.toUtf8());
    }

    QString database;
};

TEST_F(InstalledProductTest, CleanFileIsCleanAndTestVirusIsFound)
{
    const QString clean = makeFile(QStringLiteral("in/clean file.txt"), "nothing to see");
    const QString infected = makeFile(QStringLiteral("in/eicar.com"), antivirtest::eicar());
    // Names with a blank and the test content go through the real scanner; the clean file is
    // reported first because it was added first.
    EXPECT_EQ(scan({clean, infected}), (QStringList{QStringLiteral("clean ") + clean,
                                                    QStringLiteral("virus ") + infected, QStringLiteral("all")}));
    EXPECT_TRUE(QFileInfo::exists(infected)); // renaming is the frame's part
}

// Mended: a product that could not load its signatures must not report files clean.
TEST_F(InstalledProductTest, MissingSignaturesIsAnErrorNotClean)
{
    // Overrides the database option with a file that does not exist, so the product cannot load
    // signatures. The file must then be reported as error, not clean.
    useOptions(QStringLiteral("-d '%1'").arg(path(QStringLiteral("no-such.hdb"))));
    const QString file = makeFile(QStringLiteral("in/file.txt"), "data");
    EXPECT_EQ(scan({file}), (QStringList{QStringLiteral("error ") + file, QStringLiteral("all")}));
}

TEST_F(InstalledProductTest, NoProductFoundIsAnError)
{
    const QString file = makeFile(QStringLiteral("in/file.txt"), "data");
    // A scanner made with an empty executable path. scan must give NotRun instead of any verdict,
    // with keepRunning left true throughout.
    InstalledProductScanner none(QString(), {});
    std::atomic<bool> keepRunning{true};
    EXPECT_EQ(none.scan(file, keepRunning), ScanResult::NotRun);
}

// ---- discovery

TEST(AntivirusInfoTest, FindsClamAvOnThePath)
{
    if (QStandardPaths::findExecutable(QStringLiteral("clamscan")).isEmpty())
        GTEST_SKIP() << "ClamAV is not installed";
    AntivirusInfo info;
    info.refresh();
    // The display name starts with "ClamAV ". The folder is the executable's absolute directory
    // with a trailing slash.
    EXPECT_TRUE(info.displayName().startsWith(QStringLiteral("ClamAV "))) << info.displayName().toStdString();
    const QFileInfo exe(info.productExe());
    EXPECT_TRUE(exe.isExecutable());
    EXPECT_TRUE(exe.fileName().startsWith(QStringLiteral("clam")));
    EXPECT_EQ(info.productFolder(), exe.absolutePath() + QLatin1Char('/'));
}

struct SignatureCase {
    const char *name;
    const char *versionLine;
    const char *options; // "DB" stands for a database file that exists
    bool hasSignatures;
};

class AntivirusSignatures : public ::testing::TestWithParam<SignatureCase>
{
};

// Mended: ClamAV installed without any signatures was taken for a usable scanner.
TEST_P(AntivirusSignatures, TellAUsableScannerFromOneWithoutSignatures)
{
    const SignatureCase &c = GetParam();
    // A fake clamscan that only prints the row's version line, in a temporary folder that becomes
    // the whole PATH. Discovery therefore finds this script and not any installed product.
    QTemporaryDir bin;
    antivirtest::writeScript(bin.path(), QStringLiteral("clamscan"),
                             QByteArray("echo '") + c.versionLine + "'\n");
    const QString database = antivirtest::writeSignatureDatabase(bin.path());
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8());
    // "DB" in the row's options is replaced by the path of a real database written beside the
    // script.
    qputenv(InstalledProductScanner::optionsVariable, QString::fromUtf8(c.options).replace(QStringLiteral("DB"), database).toUtf8());
    AntivirusInfo info;
    info.refresh();
    // PATH and the options variable are restored right after refresh, before any expectation runs.
    qputenv("PATH", savedPath);
    qunsetenv(InstalledProductScanner::optionsVariable);
    EXPECT_EQ(info.displayName(), QString::fromUtf8(c.versionLine));
    EXPECT_EQ(info.hasSignatures(), c.hasSignatures);
}

// A bare version line with no database option means no signatures. A version line with further
// slash-separated fields means signatures. An existing -d file counts even with the bare line. A
// --database naming a missing file means none, even with the longer line.
INSTANTIATE_TEST_SUITE_P(
    Cases, AntivirusSignatures,
    ::testing::Values(SignatureCase{"NoDatabase", "ClamAV 1.4.6", "", false},
                      SignatureCase{"DefaultDatabase", "ClamAV 1.4.6/27500/Sat Dec 12 08:00:00 2026", "", true},
                      SignatureCase{"DatabaseInTheOptions", "ClamAV 1.4.6", "-d DB", true},
                      SignatureCase{"MissingDatabaseInTheOptions", "ClamAV 1.4.6/27500/Sat Dec 12 08:00:00 2026",
                                    "--database=/no/such.hdb", false}),
    [](const ::testing::TestParamInfo<SignatureCase> &info) { return std::string(info.param.name); });

TEST(AntivirusInfoTest, NothingOnThePathFindsNothing)
{
    const QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toUtf8());
    // With an empty folder as PATH, two refreshes in a row must both return and leave the name and
    // executable empty.
    AntivirusInfo info;
    info.refresh();
    info.refresh();
    qputenv("PATH", savedPath);
    EXPECT_TRUE(info.displayName().isEmpty());
    EXPECT_TRUE(info.productExe().isEmpty());
}

TEST(AntivirusInfoTest, RefreshReturnsAtOnceWhenTheThreadCannotRun)
{
    // With the thread's event creation made to fail, each refresh must come back at once with no
    // name, instead of waiting.
    qelvan::Thread::failEventCreationForTesting(1);
    AntivirusInfo info;
    info.refresh(); // would wait for ever for a thread that never answers
    info.refresh();
    EXPECT_TRUE(info.displayName().isEmpty());
}

} // namespace
