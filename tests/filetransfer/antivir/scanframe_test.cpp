// SPDX-License-Identifier: MIT
#include "antivirtestsupport.h"

#include "../ui/transferuifixture.h"

#include "antivir/installedproductscanner.h"
#include "ui/transferframe.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTreeWidget>

#include <gtest/gtest.h>

using antivirtest::waitFor;

namespace {

// A receiving transfer whose files arrive with the given contents, through the real frame,
// its antivirus manager and the scanner the settings choose.
class ScanFrameTest : public TransferUiFixture
{
protected:
    // The options variable is process-wide, and the ClamAV test sets it, so it is removed before
    // the UI fixture tears down.
    void TearDown() override
    {
        qunsetenv(InstalledProductScanner::optionsVariable);
        TransferUiFixture::TearDown();
    }

    // Receives the files; returns the session once the transfer has finished. The paths the files
    // arrived at are kept in receivedPaths: by the time this returns, a scan may already have renamed them.
    FTSession *receive(const QList<QByteArray> &contents)
    {
        // The announced sizes come from the contents, so each file's size matches the bytes later
        // written to disk.
        std::vector<int64_t> sizes;
        for (const QByteArray &content : contents)
            sizes.push_back(content.size());
        // A null session is handed back, and the callers' ASSERT_NE reports it.
        FTSession *session = startReceiving(makeEntries(sizes));
        if (!session)
            return nullptr;
        connect(session);
        settle();
        std::vector<FileManager *> managers;
        // Each file is written at its row's full path, with parent folders created first. The
        // paths are saved now because a finished scan may rename the files and change the rows.
        for (int i = 0; i < contents.size(); ++i) {
            managers.push_back(fileOf(session, static_cast<size_t>(i)));
            const QString received = rowPath(session->frame(), i);
            receivedPaths.append(received);
            QDir().mkpath(QFileInfo(received).absolutePath());
            QFile file(received);
            if (file.open(QIODevice::WriteOnly))
                file.write(contents.at(i));
        }
        // On the engine thread, each file is reported started, its position set to its size, and
        // reported completed. A final receivingCompleted with 0 follows every file; the tests
        // expect the frame to be in its completed state once this returns.
        onEngineThread(
            [&](IFileTransferManagerListener *engine) {
                for (FileManager *file : managers) {
                    engine->receivingStarted(file);
                    file->position = file->size;
                    engine->receivingCompleted(file->fileID);
                }
                engine->receivingCompleted(0);
            },
            session);
        return session;
    }

    // The frame's own notices, without the request's.
    std::vector<std::string> frameNotices(FTSession *session) const
    {
        // rfind at position 0 is a starts-with test, so only notices beginning with "Receiving
        // files" are kept.
        std::vector<std::string> notices;
        for (const std::string &notice : noticesOf(session))
            if (notice.rfind("Receiving files", 0) == 0)
                notices.push_back(notice);
        return notices;
    }

    QStringList receivedPaths;

    // Both helpers read data that the frame keeps on column 0 of a top-level row, under roles
    // offset from Qt::UserRole.
    static QTreeWidgetItem *row(TransferFrame *frame, int i) { return tree(frame)->topLevelItem(i); }
    static QString rowPath(TransferFrame *frame, int i)
    {
        return row(frame, i)->data(0, Qt::UserRole + TransferFrame::RoleFullPath).toString();
    }
    static bool infected(TransferFrame *frame, int i)
    {
        return row(frame, i)->data(0, Qt::UserRole + TransferFrame::RoleInfected).toBool();
    }
};

TEST_F(ScanFrameTest, TestVirusFoundByClamAvIsRenamedAndMarked)
{
    // Uses the real product with the tests' database and chooses it over an external tool. The
    // discovered name is copied into antivirusName for the frame to use.
    if (QStandardPaths::findExecutable(QStringLiteral("clamscan")).isEmpty())
        GTEST_SKIP() << "ClamAV is not installed";
    qputenv(InstalledProductScanner::optionsVariable,
            QStringLiteral("-d '%1'").arg(antivirtest::writeSignatureDatabase(dir.path())).toUtf8());
    context().antivirusInfo.refresh();
    antivirusName = context().antivirusInfo.displayName();
    context().settings.scanOnComplete = true;
    context().settings.scanExternalTool = false;

    FTSession *session = receive({"harmless text", antivirtest::eicar()});
    ASSERT_NE(session, nullptr);
    TransferFrame *frame = session->frame();
    // Guards a test fault: the paths were read from the rows after the scan had already renamed the file.
    const QString clean = receivedPaths.value(0);
    const QString virus = receivedPaths.value(1);
    // Only after the scan state is reached are the results checked: the clean file stays, and the
    // infected one exists only with the .!virus suffix. Its row points at the new name and is
    // marked infected, and the notice line appears.
    ASSERT_TRUE(waitFor([&] { return frame->state() == TransferFrame::StateScanCompleted; }));

    EXPECT_TRUE(QFileInfo::exists(clean));
    EXPECT_FALSE(infected(frame, 0));
    EXPECT_FALSE(QFileInfo::exists(virus));
    EXPECT_TRUE(QFileInfo::exists(virus + QStringLiteral(".!virus")));
    EXPECT_EQ(rowPath(frame, 1), virus + QStringLiteral(".!virus"));
    EXPECT_TRUE(infected(frame, 1));
    EXPECT_EQ(frame->statusText(), QStringLiteral("Viruses had been detected"));
    EXPECT_FALSE(frame->findChild<QLabel *>(QStringLiteral("lblImportantInfo"))->isHidden());
    EXPECT_EQ(frameNotices(session), std::vector<std::string>{"Receiving files completed. Viruses had been detected"});
}

TEST_F(ScanFrameTest, FrameShowsScanningUntilTheToolAnswers)
{
    // The script loops until the gate file exists, so the scan stays in progress while the test
    // inspects the frame.
    const QString gate = path(QStringLiteral("gate"));
    context().settings.scanExternalTool = true;
    context().settings.usedAvFilePath =
        antivirtest::writeScript(dir.path(), QStringLiteral("tool"),
                                 "while [ ! -e '" + gate.toUtf8() + "' ]; do sleep 0.05; done; exit 0")
            .toStdString();
    context().settings.usedAvNameCmdName = "$path";

    FTSession *session = receive({"one", "two"});
    ASSERT_NE(session, nullptr);
    TransferFrame *frame = session->frame();
    // While the tool waits, the frame is still only Completed, its progress bar has a maximum of
    // 0, and no frame notice has been sent yet.
    EXPECT_EQ(frame->state(), TransferFrame::StateCompleted);
    EXPECT_EQ(frame->statusText(), QStringLiteral("Completed. Scanning for viruses..."));
    EXPECT_EQ(frame->findChild<QProgressBar *>()->maximum(), 0);
    EXPECT_TRUE(frameNotices(session).empty());

    // Creating the gate lets every waiting tool run end with exit 0, so both files come out clean.
    QFile(gate).open(QIODevice::WriteOnly);
    ASSERT_TRUE(waitFor([&] { return frame->state() == TransferFrame::StateScanCompleted; }));
    EXPECT_EQ(frame->statusText(), QStringLiteral("Virus scan completed"));
    EXPECT_FALSE(infected(frame, 0));
    EXPECT_FALSE(infected(frame, 1));
    EXPECT_EQ(frameNotices(session), std::vector<std::string>{"Receiving files completed. Virus scan completed"});
}

// Guards a mended fault: a scan that could not run ended as "Virus scan completed".
TEST_F(ScanFrameTest, AToolThatCrashesNeverReadsAsClean)
{
    context().settings.scanExternalTool = true;
    context().settings.usedAvFilePath =
        antivirtest::writeScript(dir.path(), QStringLiteral("tool"), "kill -SEGV $$").toStdString();
    context().settings.usedAvNameCmdName = "$path";

    FTSession *session = receive({"one"});
    ASSERT_NE(session, nullptr);
    TransferFrame *frame = session->frame();
    // Auto-close is turned on before the scan ends, so the last check shows a failed scan keeps
    // the frame open despite it.
    frame->findChild<QCheckBox *>(QStringLiteral("chkAutoClose"))->setChecked(true);
    ASSERT_TRUE(waitFor([&] { return frame->state() == TransferFrame::StateScanCompleted; }));
    EXPECT_EQ(frame->statusText(), QStringLiteral("Virus scan failed"));
    EXPECT_FALSE(infected(frame, 0));
    EXPECT_EQ(frameNotices(session), std::vector<std::string>{"Receiving files completed. Virus scan failed"});
    EXPECT_FALSE(session->frame() == nullptr) << "a failed scan must not close the frame by itself";
}

TEST_F(ScanFrameTest, NothingIsScannedWhenScanningIsOff)
{
    // The tool would exit 1 for every file. A plain Completed status and a notice without any scan
    // words show it never ran.
    context().settings.scanOnComplete = false;
    context().settings.scanExternalTool = true;
    context().settings.usedAvFilePath = antivirtest::writeScript(dir.path(), QStringLiteral("tool"), "exit 1").toStdString();
    context().settings.usedAvNameCmdName = "$path";

    FTSession *session = receive({"one"});
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->frame()->statusText(), QStringLiteral("Completed"));
    EXPECT_EQ(frameNotices(session), std::vector<std::string>{"Receiving files completed"});
}

} // namespace
