// SPDX-License-Identifier: MIT
#include "../pluginfixture.h"

#include "transferengine/fileindexer.h"
#include "transferengine/ftutility.h"
#include "ui/processingfilesdialog.h"

#include "lib_qelvan/filesystem.h"
#include "lib_qelvan/thread.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Holds the walk just before it examines one chosen path, until the test lets it go or
// the walk is told to stop.
class WalkGate
{
public:
    // The hook lambda captures this, so the gate must stay alive while any walk can still examine
    // a path; the destructor ends that dependence.
    explicit WalkGate(std::string heldPath) : held(std::move(heldPath))
    {
        FileIndexer::setExamineHookForTesting([this](const std::string &path) { onExamine(path); });
    }
    ~WalkGate()
    {
        // Releasing before clearing the hook lets a walker still waiting inside onExamine return,
        // so no walk is left blocked on a gate that is going away.
        release();
        FileIndexer::setExamineHookForTesting({});
    }

    // The predicate covers both a spurious wakeup and a walk that was already held before this
    // call began.
    void waitUntilHeld()
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [this] { return holding; });
    }
    void release()
    {
        std::lock_guard<std::mutex> guard(lock);
        // Set under the lock so the walker's loop, which tests it under the same lock, cannot miss
        // it.
        released = true;
        changed.notify_all();
    }

private:
    // Runs on the walking thread for each path it examines; every path but the held one passes
    // straight through.
    void onExamine(const std::string &path)
    {
        if (path != held)
            return;
        // Taken before locking, since the wait below polls this thread's stop request.
        auto *walker = qelvan::Thread::currentThread();
        std::unique_lock<std::mutex> guard(lock);
        // Set once and never cleared, so waitUntilHeld returns at once for any later call.
        holding = true;
        changed.notify_all();
        // A stop request has no way to wake this wait, so it is looked at every millisecond.
        while (!released && !walker->stopRequested())
            changed.wait_for(guard, std::chrono::milliseconds(1));
    }

    std::string held;
    std::mutex lock;
    std::condition_variable changed;
    // Both flags are only read or written under lock: holding by the walker, released by the test
    // or the destructor.
    bool holding = false;
    bool released = false;
};

class ProcessingFilesDialogTest : public PluginFixture
{
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        // Logs in before the users are added, so the sends below run in a logged-in plugin.
        plugin->onLogin();
        host.addUser("bob", u"Bob");
        // The extra 0 leaves carol offline, which the first test's single session relies on.
        host.addUser("carol", u"Carol", 0);
        // The real walk instead of the fixture's recorder.
        context().hooks.indexFolders = [](const QString &base, const QStringList &recipients,
                                          const QStringList &paths) {
            (new ProcessingFilesDialog(base, recipients))->indexPaths(paths);
        };
    }

    // Converts to the library's path form so paths compare equal to the ones the walk reports and
    // stores in entries.
    std::string lib(const QString &qtPath) const { return qelvan::fs::fromSystemPath(qtPath.toStdString()); }

    // The one open dialog, or null.
    static ProcessingFilesDialog *openDialog()
    {
        const auto &open = ProcessingFilesDialog::openDialogs();
        // Null both when no dialog is open and when more than one is, so a stray second dialog
        // fails the test.
        return open.size() == 1 ? open.first() : nullptr;
    }


    // Runs the event loop until done() holds, for at most 30 seconds.
    template<typename Done>
    static bool waitFor(Done done)
    {
        QDeadlineTimer deadline(30000);
        // WaitForMoreEvents with 50 ms lets the loop sleep while idle instead of spinning; done()
        // is checked once more after the deadline.
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        return done();
    }

    // Runs the event loop until the dialog has deleted itself. Deletions asked for inside an
    // event the test sent itself belong to no running loop, so they are delivered explicitly.
    static bool waitForEnd(ProcessingFilesDialog *dialog)
    {
        QPointer<ProcessingFilesDialog> watched(dialog);
        return waitFor([&watched] {
            // Delivered on every pass because a deleteLater issued inside a test-sent event would
            // otherwise never run.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return watched.isNull();
        });
    }
};

TEST_F(ProcessingFilesDialogTest, FolderIsWalkedAndSentToEachOnlineRecipient)
{
    makeFile(QStringLiteral("top/B/x.txt"), "xxx");
    makeFile(QStringLiteral("top/B/C/y.txt"), "yyyy");
    makeFile(QStringLiteral("top/f.txt"), "ff");
    QDir().mkpath(path(QStringLiteral("top/B/empty")));

    context().send({QStringLiteral("bob"), QStringLiteral("carol"), QStringLiteral("nobody")},
                   {path(QStringLiteral("top/B")), path(QStringLiteral("top/f.txt"))});
    ProcessingFilesDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(waitForEnd(dialog));

    // carol is offline and nobody is unknown: one session.
    ASSERT_EQ(sendings.size(), 1u);
    const Sending &sending = sendings[0];
    EXPECT_EQ(sending.partnerId, "bob");
    // The target folder is the canonical path of the chosen items' common parent, top.
    EXPECT_EQ(sending.targetFolder, QFileInfo(path(QStringLiteral("top"))).canonicalFilePath());
    EXPECT_EQ(sending.totalFilesCount, 3);
    // 9 bytes is 3 from x.txt, 4 from y.txt and 2 from f.txt; the empty folder adds no entry.
    EXPECT_EQ(sending.totalSize, 9u);
    ASSERT_EQ(sending.entries.size(), 3u);
    // f.txt, chosen directly, comes ahead of B's contents, and inside B x.txt comes before C's
    // y.txt; relative paths use backslashes.
    EXPECT_EQ(sending.entries[0].relativePath, "f.txt");
    EXPECT_EQ(sending.entries[1].relativePath, "B\\x.txt");
    EXPECT_EQ(sending.entries[2].relativePath, "B\\C\\y.txt");
    EXPECT_EQ(sending.entries[1].localPath, lib(path(QStringLiteral("top/B/x.txt"))));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(ProcessingFilesDialog::openDialogs().isEmpty());
}

TEST_F(ProcessingFilesDialogTest, EmptyFoldersAreRefused)
{
    // A folder whose only child is an empty folder also counts as empty.
    QDir().mkpath(path(QStringLiteral("e1/inner")));
    QDir().mkpath(path(QStringLiteral("e2")));
    context().send({QStringLiteral("bob")}, {path(QStringLiteral("e1")), path(QStringLiteral("e2"))});
    ProcessingFilesDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitForEnd(dialog));

    // Both chosen folders are empty, so no session is made and one information box is shown.
    EXPECT_TRUE(sendings.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes[0].title, QStringLiteral("File transfer"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Empty directories can not be sent!"));
}

TEST_F(ProcessingFilesDialogTest, ThousandsOfFilesAreCollectedInReportOrder)
{
    for (int i = 0; i < 2500; ++i)
        makeFile(QStringLiteral("many/f%1").arg(i), QByteArray(i % 7, 'x'));
    // i % 7 repeats 0..6, summing 21 per cycle; 0..2498 is 357 full cycles, 7497 bytes, and i =
    // 2499 adds 0, so 7497 in all.
    uint64_t expectedSize = 0;
    for (int i = 0; i < 2500; ++i)
        expectedSize += static_cast<uint64_t>(i % 7);
    // One folder is reported in the order the system lists it.
    std::vector<std::string> listed;
    // The expected order is the listing order itself, not a sort, so the test holds whatever order
    // the system lists.
    for (const std::string &name : qelvan::fs::list(lib(path(QStringLiteral("many")))))
        listed.push_back("many\\" + name);

    context().send({QStringLiteral("bob")}, {path(QStringLiteral("many"))});
    ProcessingFilesDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitForEnd(dialog));

    ASSERT_EQ(sendings.size(), 1u);
    EXPECT_EQ(sendings[0].totalFilesCount, 2500);
    EXPECT_EQ(sendings[0].totalSize, expectedSize);
    std::vector<std::string> reported;
    for (const FileInfo &entry : sendings[0].entries)
        reported.push_back(entry.relativePath);
    EXPECT_EQ(reported, listed);
}

TEST_F(ProcessingFilesDialogTest, CancelDuringTheWalkClosesAtOnceAndSendsNothing)
{
    makeFile(QStringLiteral("w/first.txt"), "1");
    for (int i = 0; i < 200; ++i)
        makeFile(QStringLiteral("w/d/f%1").arg(i), "x");
    // Held at a file, so that it is reported only after the cancel.
    WalkGate gate(lib(path(QStringLiteral("w/first.txt"))));

    context().send({QStringLiteral("bob")}, {path(QStringLiteral("w/first.txt")), path(QStringLiteral("w/d"))});
    ProcessingFilesDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Spies are attached before the gate is waited on, so no signal is emitted before they exist.
    QSignalSpy canceled(dialog, &ProcessingFilesDialog::indexingCanceled);
    QSignalSpy completed(dialog, &ProcessingFilesDialog::indexingCompleted);
    // Ensures the walk has started and is stopped at first.txt when Cancel is pressed.
    gate.waitUntilHeld();

    dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    // Gone from the screen while its walk is still held.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(canceled.count(), 1);
    // The dialog deletes itself only after the held walk sees the stop request and returns.
    ASSERT_TRUE(waitForEnd(dialog));

    // No completion is reported even though first.txt was examined after the cancel.
    EXPECT_EQ(completed.count(), 0);
    EXPECT_TRUE(sendings.empty());
    EXPECT_TRUE(boxes.empty());
}

// Guards a partial send: closing the window used to end the walk early and send what it had found.
TEST_F(ProcessingFilesDialogTest, ClosingOrEscapeDuringTheWalkIsACancel)
{
    // Each pass uses its own folder name, so the second pass does not find the first pass's files.
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "close");
        const QString name = byEscape ? QStringLiteral("esc") : QStringLiteral("close");
        makeFile(name + QStringLiteral("/a.txt"), "a");
        makeFile(name + QStringLiteral("/b.txt"), "b");
        const QString folder = path(name);
        // Held at the folder itself; the gate is destroyed at the end of each pass, clearing the
        // hook before the next.
        WalkGate gate(lib(folder));
        context().send({QStringLiteral("bob")}, {folder});
        ProcessingFilesDialog *dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        gate.waitUntilHeld();
        if (byEscape)
            dialog->reject();
        else
            dialog->close();
        EXPECT_FALSE(dialog->isVisible());
        ASSERT_TRUE(waitForEnd(dialog));
        EXPECT_TRUE(sendings.empty());
    }
}

TEST_F(ProcessingFilesDialogTest, ShowsTheSizeAndFileFoundSoFar)
{
    // makeFile returns the file's path, used below for the current-file tooltip.
    const QString file = makeFile(QStringLiteral("p/a.bin"), QByteArray(3000, 'a'));
    makeFile(QStringLiteral("p/z/later"), "z");
    WalkGate gate(lib(path(QStringLiteral("p/z"))));

    context().send({QStringLiteral("bob")}, {path(QStringLiteral("p/a.bin")), path(QStringLiteral("p/z"))});
    ProcessingFilesDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("ProcessingFilesDialog"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Preparing files for send"));
    auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    ASSERT_NE(bar, nullptr);
    // A zero maximum leaves the bar with no percentage to show while the total is unknown.
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_FALSE(bar->isTextVisible());
    // Held at p/z, so only a.bin has been collected while the labels are read.
    gate.waitUntilHeld();

    auto *size = dialog->findChild<QLabel *>(QStringLiteral("lblSize"));
    auto *current = dialog->findChild<QLabel *>(QStringLiteral("lblCurrentFile"));
    const QString expectedSize = FTUtility::formatSize(3000);
    // The size label updates through the event loop, so it is polled rather than read at once.
    ASSERT_TRUE(waitFor([&] { return size->text() == expectedSize; }));
    EXPECT_EQ(current->toolTip(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(dialog->collectedEntries().size(), 1u);

    // Translated again on a language change, figures kept.
    QEvent change(QEvent::LanguageChange);
    // Sent directly so the dialog retranslates without a translator being installed.
    QCoreApplication::sendEvent(dialog, &change);
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("lblProcessing"))->text(),
              QStringLiteral("Processing files..."));
    EXPECT_EQ(size->text(), expectedSize);

    // The release lets p/z's one file be collected, making two files in the finished session.
    gate.release();
    ASSERT_TRUE(waitForEnd(dialog));
    ASSERT_EQ(sendings.size(), 1u);
    EXPECT_EQ(sendings[0].totalFilesCount, 2);
}

TEST_F(ProcessingFilesDialogTest, ShutdownCancelsAndDeletesOpenWalks)
{
    makeFile(QStringLiteral("s/a.txt"), "a");
    WalkGate gate(lib(path(QStringLiteral("s"))));
    context().send({QStringLiteral("bob")}, {path(QStringLiteral("s"))});
    ASSERT_NE(openDialog(), nullptr);
    gate.waitUntilHeld();

    // Shutdown runs while the walk is still held; the list of open dialogs must already be empty
    // when it returns.
    plugin->shutdown();
    plugin = nullptr;
    EXPECT_TRUE(ProcessingFilesDialog::openDialogs().isEmpty());
    // Lets any queued work run, to show that no session is started after shutdown.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sendings.empty());
}

TEST_F(ProcessingFilesDialogTest, PathsChosenBeforeTheRecipientsComeBackThroughThePicker)
{
    makeFile(QStringLiteral("r/x.txt"), "xx");
    // With no recipients, send asks the host's picker, recorded as one token, and opens no dialog
    // yet.
    context().send({}, {path(QStringLiteral("r"))});
    ASSERT_EQ(host.chooseTokens.size(), 1u);
    EXPECT_TRUE(ProcessingFilesDialog::openDialogs().isEmpty());

    IUser *chosen[] = {&host.users.at("bob")};
    // Answering with the recorded token resumes the earlier send with bob as the recipient.
    plugin->onUsersChosen(chosen, 1, host.chooseTokens[0].c_str());
    ProcessingFilesDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitForEnd(dialog));
    ASSERT_EQ(sendings.size(), 1u);
    EXPECT_EQ(sendings[0].partnerId, "bob");
    ASSERT_EQ(sendings[0].entries.size(), 1u);
    // The relative path starts with the chosen folder's own name.
    EXPECT_EQ(sendings[0].entries[0].relativePath, "r\\x.txt");
}

} // namespace
