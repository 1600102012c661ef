// SPDX-License-Identifier: MIT
#include "transferuifixture.h"

#include "ui/transferdialog.h"
#include "ui/transferframe.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

class TransferDialogTest : public TransferUiFixture
{
protected:
    // Reads the label named lblInformation, which holds the dialog's count of transfers.
    QString information() { return dialog()->findChild<QLabel *>(QStringLiteral("lblInformation"))->text(); }

    // Moves a sending frame to the given share of its one file, as the engine acknowledges it.
    // A refresh hands the taskbar the values of the previous one, so the next refresh (of
    // any frame) shows this one.
    void acknowledge(FTSession *session, FileManager *file, int64_t position)
    {
        // The acknowledged position is set before the progress signal, so the frame reads the new
        // value when it handles the signal; settle lets that handling run before the taskbar
        // refresh.
        file->ackedPosition = position;
        emit session->frame()->sendingProgress(file->fileID, 0, 0);
        settle();
        dialog()->updateTaskbarProgress();
    }

    // Two sending transfers of one 1000-byte file each, started, and the taskbar they report to.
    struct TwoOnTheTaskbar {
        FTSession *a;
        FTSession *b;
        FileManager *fileA;
        FileManager *fileB;
        std::shared_ptr<RecordingTaskbar::Log> log;
    };
    // Both transfers start before the recording taskbar is installed, so the log holds only what
    // follows; the shared log lets the test read the calls after the dialog has taken ownership of
    // the taskbar.
    TwoOnTheTaskbar startTwoOnTheTaskbar()
    {
        FTSession *a = startSending(makeEntries({1000}));
        FTSession *b = startSending(makeEntries({1000}));
        auto log = std::make_shared<RecordingTaskbar::Log>();
        dialog()->setTaskbar(std::make_unique<RecordingTaskbar>(log));
        FileManager *fileA = fileOf(a, 0);
        FileManager *fileB = fileOf(b, 0);
        // The starts run on the engine thread, as the engine itself would report them, and only
        // after the taskbar is set, so their effect is recorded.
        onEngineThread([&](IFileTransferManagerListener *engine) { engine->sendingStarted(fileA); }, a);
        onEngineThread([&](IFileTransferManagerListener *engine) { engine->sendingStarted(fileB); }, b);
        return {a, b, fileA, fileB, log};
    }
};

TEST_F(TransferDialogTest, CountsItsTransfers)
{
    startSending(makeEntries({10}));
    // The count is singular for one transfer and plural from two on.
    EXPECT_EQ(information(), QStringLiteral("1 transfer"));
    startSending(makeEntries({10}));
    startSending(makeEntries({10}));
    EXPECT_EQ(information(), QStringLiteral("3 transfers"));
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Tavrin - File transfer"));
}

TEST_F(TransferDialogTest, NewestFrameIsOnTopAndRemovingOneUpdatesTheCount)
{
    FTSession *first = startSending(makeEntries({10}));
    FTSession *second = startSending(makeEntries({10}));
    TransferFrame *firstFrame = first->frame();
    TransferFrame *secondFrame = second->frame();
    // The newer frame's top is at or above the older one's, which is what "newest on top" comes to
    // here.
    EXPECT_LT(secondFrame->y(), firstFrame->y() + 1);
    EXPECT_EQ(dialog()->transferFrames().size(), 2);

    // An unknown session id leaves the frames as they were.
    dialog()->removeTransfer("no such session");
    EXPECT_EQ(dialog()->transferFrames().size(), 2);

    // The QPointer becomes null once the frame is deleted; settle runs pending events first, so
    // the check sees the state after removal has been handled.
    QPointer<TransferFrame> watched = firstFrame;
    context().sessions.removeSession(first->sessionId());
    settle();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(information(), QStringLiteral("1 transfer"));
}

TEST_F(TransferDialogTest, OpeningDetailsOfSecondFrameFoldsTheFirst)
{
    TransferFrame *first = startSending(makeEntries({10}))->frame();
    TransferFrame *second = startSending(makeEntries({10}))->frame();
    EXPECT_TRUE(first->isCollapsed());
    EXPECT_TRUE(second->isCollapsed());

    first->findChild<QPushButton *>(QStringLiteral("Details"))->click();
    EXPECT_FALSE(first->isCollapsed());
    EXPECT_EQ(dialog()->detailsFrame(), first);

    second->findChild<QPushButton *>(QStringLiteral("Details"))->click();
    EXPECT_TRUE(first->isCollapsed());
    EXPECT_FALSE(second->isCollapsed());
    EXPECT_FALSE(first->findChild<QPushButton *>(QStringLiteral("Details"))->isChecked());
    EXPECT_EQ(dialog()->detailsFrame(), second);

    second->findChild<QPushButton *>(QStringLiteral("Details"))->click();
    EXPECT_TRUE(second->isCollapsed());
    EXPECT_EQ(dialog()->detailsFrame(), nullptr);
}

TEST_F(TransferDialogTest, TaskbarShowsTheAverageOfRunningTransfersAndEndsWithAFlash)
{
    // Each of the two transfers has one 1000-byte file, so its share of the taskbar is its
    // acknowledged bytes out of 1000.
    auto [a, b, fileA, fileB, log] = startTwoOnTheTaskbar();

    acknowledge(a, fileA, 200);
    acknowledge(b, fileB, 600);
    ASSERT_FALSE(log->values.empty());
    // The taskbar shows the average of the running transfers: (200 + 600) / 2 = 400.
    EXPECT_EQ(log->values.back(), 400);
    EXPECT_TRUE(log->visible);

    for (auto [session, file] : {std::pair{a, fileA}, std::pair{b, fileB}}) {
        onEngineThread(
            [&, file = file](IFileTransferManagerListener *engine) {
                file->ackedPosition = 1000;
                engine->sendingCompleted(file->fileID);
                engine->sendingCompleted(0);
            },
            session);
    }
    dialog()->updateTaskbarProgress();

    // When the last transfer ends, the taskbar shows full, clears, flashes once, then is reset to
    // zero and cleared again; only the tail of the log is compared, as earlier refreshes may add
    // calls.
    const QStringList ending{QStringLiteral("value 1000"), QStringLiteral("no progress"), QStringLiteral("flash"),
                             QStringLiteral("value 0"), QStringLiteral("no progress")};
    ASSERT_GE(log->calls.size(), ending.size());
    EXPECT_EQ(log->calls.mid(log->calls.size() - ending.size()), ending) << log->calls.join(QLatin1String(", ")).toStdString();
    EXPECT_FALSE(log->visible);
    // The two completions give a single flash, not one per transfer.
    EXPECT_EQ(log->calls.count(QStringLiteral("flash")), 1);
}

TEST_F(TransferDialogTest, EndedTransferNoLongerHoldsTheTaskbar)
{
    auto [a, b, fileA, fileB, log] = startTwoOnTheTaskbar();
    acknowledge(a, fileA, 300);
    acknowledge(b, fileB, 700);
    // Acknowledgements of 300 and 700 average to 500.
    EXPECT_EQ(log->values.back(), 500);

    // Guards a fault: an aborted transfer held the taskbar below 1000 for good.
    a->frame()->setAborted();
    acknowledge(b, fileB, 800);
    // Once a is aborted it no longer counts, so b alone sets the value: 800 out of 1000.
    EXPECT_EQ(log->values.back(), 800);
}

TEST_F(TransferDialogTest, ClosingWithAllTransfersFinishedAsksNothing)
{
    // Each closing test sets allowClosing to false; with every transfer finished, close succeeds
    // and the window is deleted without any question.
    host.allowClosing = false;
    FTSession *session = startSending(makeEntries({10}));
    session->frame()->setTransferring();
    completeFiles(session, {fileOf(session, 0)});
    QPointer<TransferDialog> window = dialog();

    EXPECT_TRUE(window->close());
    settle();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(window.isNull());
}

TEST_F(TransferDialogTest, ClosingWithARunningTransferAndNoKeepsWindowAndTransfer)
{
    host.allowClosing = false;
    // answer is the reply given to the next question; with false, close is refused and both the
    // frame and the session stay.
    answer = false;
    FTSession *session = startSending(makeEntries({10}));
    QPointer<TransferDialog> window = dialog();
    const std::string id = session->sessionId();

    EXPECT_FALSE(window->close());
    settle();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Cancel ALL file transfers?")});
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->transferFrames().size(), 1);
    EXPECT_EQ(context().sessions.session(id), session);
}

TEST_F(TransferDialogTest, ClosingWithARunningTransferAndYesCancelsAll)
{
    host.allowClosing = false;
    // With true, a single question covers both running transfers, and the window closes and is
    // deleted.
    answer = true;
    startSending(makeEntries({10}));
    startSending(makeEntries({10}));
    QPointer<TransferDialog> window = dialog();

    EXPECT_TRUE(window->close());
    settle();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(window.isNull());
}

TEST_F(TransferDialogTest, FrameCloseAsksOnlyWhileTheTransferRuns)
{
    // The transfer runs from the start, so the frame's Close button asks first; refusing keeps the
    // frame, and agreeing through Cancel removes it.
    FTSession *session = startSending(makeEntries({10}));
    QPointer<TransferFrame> frame = session->frame();
    answer = false;
    frame->findChild<QPushButton *>(QStringLiteral("Close"))->click();
    settle();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Cancel this file transfer?")});
    ASSERT_FALSE(frame.isNull());

    answer = true;
    frame->findChild<QPushButton *>(QStringLiteral("Cancel"))->click();
    settle();
    EXPECT_TRUE(frame.isNull());
}
