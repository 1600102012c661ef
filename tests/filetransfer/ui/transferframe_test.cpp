// SPDX-License-Identifier: MIT
#include "transferuifixture.h"

#include "desktoprecorder.h"

#include "ui/transferdialog.h"
#include "ui/transferframe.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns the first action in the frame's first QMenu child whose text matches, or nullptr;
// callers call through the result directly, so the text must exist.
QAction *menuAction(TransferFrame *frame, const QString &text)
{
    for (QAction *action : frame->findChild<QMenu *>()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Asks for the context menu over the row, as a right click does, and closes it again.
void requestMenu(TransferFrame *frame, QTreeWidgetItem *row)
{
    QTreeWidget *files = frame->findChild<QTreeWidget *>(QStringLiteral("treeFiles"));
    // Scrolling first brings the row into the viewport, so the centre of visualItemRect is a point
    // inside the list and the frame finds the row under it.
    files->scrollToItem(row);
    emit files->customContextMenuRequested(files->visualItemRect(row).center());
    // The menu is hidden right away, so the test never waits on a popup; its actions keep the
    // enabled state set for this row.
    frame->findChild<QMenu *>()->hide();
}

QColor pixel(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().pixelColor(x, y);
}

bool flag(QTreeWidgetItem *row, TransferFrame::RowRole role)
{
    // Row flags live in column 0 at Qt::UserRole plus the role's value.
    return row->data(0, Qt::UserRole + role).toBool();
}

bool isPieGreen(const QColor &color)
{
    // Matches only the exact opaque green of the pie; a blended edge pixel does not count.
    return color.alpha() == 255 && color.red() == 70 && color.green() == 220 && color.blue() == 100;
}

} // namespace

class TransferFrameTest : public TransferUiFixture
{
protected:
    // Starts every file of the receiving session and completes all but two: one fails, one stays open.
    std::vector<FileManager *> receiveAllButTwo(FTSession *session, size_t failing, size_t stillOpen)
    {
        // The managers are gathered on the test thread, so the engine-thread call only fires
        // events, all in one batch.
        std::vector<FileManager *> managers;
        for (size_t i = 0; i < session->entries().size(); ++i)
            managers.push_back(fileOf(session, i));
        onEngineThread(
            [&](IFileTransferManagerListener *engine) {
                for (size_t i = 0; i < managers.size(); ++i) {
                    FileManager *file = managers[i];
                    engine->receivingStarted(file);
                    if (i == failing) {
                        // The failing file gets an error instead of a completion, and its position
                        // is left where it was.
                        engine->receivingError(file->fileID, true, 0);
                    } else if (i != stillOpen) {
                        // The position is set to the full size before the completion, so the row
                        // reads 100%.
                        file->position = file->size;
                        engine->receivingCompleted(file->fileID);
                    }
                }
            },
            session);
        settle();
        return managers;
    }

    // Serves the event loop until the frame shows a speed, for ten seconds at most; each turn
    // first runs beforeEachTurn, if given.
    static void waitForASpeed(TransferFrame *frame, const std::function<void()> &beforeEachTurn = {})
    {
        // The Speed label reads "0 bytes/sec" while nothing is measured; the loop leaves at the
        // first other text or after ten seconds, and callers check the label afterwards
        // themselves.
        const QLabel *speed = frame->findChild<QLabel *>(QStringLiteral("Speed"));
        QElapsedTimer clock;
        clock.start();
        while (speed->text() == QStringLiteral("0 bytes/sec") && clock.elapsed() < 10000) {
            if (beforeEachTurn)
                beforeEachTurn();
            // markDirty before each turn asks the frame to refresh, and the event loop then waits
            // up to 50 ms for that refresh or another event.
            frame->markDirty();
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        }
    }

    // Sends the session's two files to the end; with an error the second is one that cannot be sent.
    void sendTwoFiles(FTSession *session, bool withError)
    {
        // Without an error, completeFiles finishes both files; with one, the first is fully
        // acknowledged and completed, the second gets UnsendableEntry, and sendingCompleted(0)
        // ends the whole transfer.
        FileManager *first = fileOf(session, 0);
        FileManager *second = fileOf(session, 1);
        if (!withError) {
            completeFiles(session, {first, second});
            return;
        }
        onEngineThread(
            [&](IFileTransferManagerListener *engine) {
                engine->sendingStarted(first);
                first->ackedPosition = first->size;
                engine->sendingCompleted(first->fileID);
                engine->sendingStarted(second);
                engine->sendingError(second->fileID, true, IFileTransferManagerListener::UnsendableEntry);
                engine->sendingCompleted(0);
            },
            session);
    }
};

// ---- states and their texts

struct PauseStep {
    // true pauses or resumes the whole transfer through the overload without a file id; false acts
    // on the single file at index file.
    bool wholeTransfer;
    // true when the local side acts, false for the partner.
    bool byLocal;
    // true pauses, false resumes.
    bool paused;
    size_t file; // for single files
};

// status is the expected status text, empty when none shows; state is the expected frame state
// after every step.
struct PauseCase {
    const char *name;
    std::vector<PauseStep> steps;
    const char *status;
    int32_t state;
};

class TransferFramePauseTest : public TransferUiFixture, public ::testing::WithParamInterface<PauseCase>
{
};

TEST_P(TransferFramePauseTest, StatusTellsWhoPausedWhat)
{
    const PauseCase &c = GetParam();
    FTSession *session = startSending(makeEntries({100, 100, 100}));
    TransferFrame *frame = session->frame();
    ASSERT_NE(frame, nullptr);
    frame->setTransferring();
    std::vector<FileManager *> managers;
    for (size_t i = 0; i < 3; ++i)
        managers.push_back(fileOf(session, i));

    // All three files are started before the steps, and the steps run in their listed order, so a
    // later step sees what the earlier ones left.
    onEngineThread(
        [&](IFileTransferManagerListener *engine) {
            for (FileManager *file : managers)
                engine->sendingStarted(file);
            for (const PauseStep &step : c.steps) {
                if (step.wholeTransfer)
                    engine->sendingPaused(step.byLocal, step.paused);
                else
                    engine->sendingPaused(managers[step.file]->fileID, step.byLocal, step.paused);
            }
        },
        session);

    EXPECT_EQ(frame->statusText(), QString::fromUtf8(c.status));
    EXPECT_EQ(frame->state(), c.state);
    // With no status the headline drops its parentheses, for example "Sending files to Bob"
    // instead of "Sending files to Bob (Paused by you)".
    const QString expected = *c.status ? QStringLiteral("Sending files to Bob (%1)").arg(QString::fromUtf8(c.status))
                                       : QStringLiteral("Sending files to Bob");
    EXPECT_EQ(headline(frame), expected);
}

// Pauses by both sides drop "by you" or "by partner"; a step with paused false resumes what the
// earlier step paused, and the test name comes from each case's name.
INSTANTIATE_TEST_SUITE_P(
    Pauses, TransferFramePauseTest,
    ::testing::Values(
        PauseCase{"WholeByLocal", {{true, true, true, 0}}, "Paused by you", TransferFrame::StatePaused},
        PauseCase{"WholeByPartner", {{true, false, true, 0}}, "Paused by partner", TransferFrame::StatePaused},
        PauseCase{"WholeByBoth", {{true, true, true, 0}, {true, false, true, 0}}, "Paused",
                  TransferFrame::StatePaused},
        PauseCase{"FileByPartner", {{false, false, true, 1}}, "Some files paused by partner",
                  TransferFrame::StatePaused},
        PauseCase{"FileByLocal", {{false, true, true, 0}}, "Some files paused by you", TransferFrame::StatePaused},
        PauseCase{"FilesByBoth", {{false, true, true, 0}, {false, false, true, 2}}, "Some files paused",
                  TransferFrame::StatePaused},
        PauseCase{"FileResumed", {{false, false, true, 1}, {false, false, false, 1}}, "",
                  TransferFrame::StateTransferring},
        PauseCase{"WholeResumed", {{true, true, true, 0}, {true, true, false, 0}}, "",
                  TransferFrame::StateTransferring},
        // Guards a fault: resuming the whole transfer hid a file still paused by the partner.
        PauseCase{"WholeResumedWhileFilePaused",
                  {{true, true, true, 0}, {false, false, true, 1}, {true, true, false, 0}},
                  "Some files paused by partner", TransferFrame::StatePaused},
        // Guards a fault: resuming the last paused file hid the paused whole transfer.
        PauseCase{"FileResumedWhileWholePaused",
                  {{false, false, true, 1}, {true, true, true, 0}, {false, false, false, 1}}, "Paused by you",
                  TransferFrame::StatePaused}),
    [](const ::testing::TestParamInfo<PauseCase> &info) { return std::string(info.param.name); });

// end drives the frame into its final state; cancelText is the label the Cancel button must read
// afterwards; state is the expected frame state.
struct EndingCase {
    const char *name;
    std::function<void(TransferFrame *)> end;
    const char *status;
    const char *cancelText;
    const char *notice; // empty: none
    int32_t state;
};

class TransferFrameEndingTest : public TransferUiFixture, public ::testing::WithParamInterface<EndingCase>
{
};

TEST_P(TransferFrameEndingTest, EndingSetsStatusButtonsAndNotice)
{
    const EndingCase &c = GetParam();
    FTSession *session = startSending(makeEntries({100, 200}));
    TransferFrame *frame = session->frame();
    ASSERT_NE(frame, nullptr);
    c.end(frame);

    EXPECT_EQ(frame->state(), c.state);
    EXPECT_EQ(frame->statusText(), QString::fromUtf8(c.status));
    EXPECT_EQ(frame->findChild<QPushButton *>(QStringLiteral("Cancel"))->text(), QString::fromUtf8(c.cancelText));
    const std::vector<std::string> notices = noticesOf(session);
    // A notice whose first character is the terminator means no notice may have been posted.
    if (*c.notice) {
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0], c.notice);
    } else {
        EXPECT_TRUE(notices.empty());
    }
    // Pause is checked only in ended states; the waiting case leaves the frame as it started.
    if (c.state != TransferFrame::StateWaitingToAccept) {
        EXPECT_FALSE(frame->findChild<QPushButton *>(QStringLiteral("Pause"))->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, TransferFrameEndingTest,
    ::testing::Values(
        EndingCase{"Waiting", [](TransferFrame *) {}, "Waiting to accept", "Cancel", "",
                   TransferFrame::StateWaitingToAccept},
        EndingCase{"Rejected", [](TransferFrame *f) { f->setRejected(); }, "Rejected", "Close",
                   "Sending files canceled", TransferFrame::StateRejected},
        EndingCase{"Aborted", [](TransferFrame *f) { f->setAborted(); }, "Aborted", "Close",
                   "Sending files aborted", TransferFrame::StateAborted},
        EndingCase{"Error", [](TransferFrame *f) { f->setError(); }, "Error", "Close", "",
                   TransferFrame::StateError}),
    [](const ::testing::TestParamInfo<EndingCase> &info) { return std::string(info.param.name); });

TEST_F(TransferFrameTest, PartnerOfflineReadsOfflineAndPostsItsNotice)
{
    FTSession *session = startSending(makeEntries({100}));
    TransferFrame *frame = session->frame();
    // The partner's status is set to 0 and then announced; settle lets the frame handle the change
    // before the checks.
    bob->userStatus = 0;
    context().sessions.contactStatusChanged("bob");
    settle();

    EXPECT_EQ(frame->state(), TransferFrame::StateOffline);
    EXPECT_EQ(frame->statusText(), QStringLiteral("Offline"));
    EXPECT_EQ(noticesOf(session), std::vector<std::string>{"Partner has gone offline"});
}

// Guards a fault: a transfer that had ended in an error was relabelled "Offline" afterwards.
TEST_F(TransferFrameTest, EndedTransferKeepsItsOutcomeWhenThePartnerGoesOffline)
{
    FTSession *session = startSending(makeEntries({100}));
    TransferFrame *frame = session->frame();
    frame->setError();
    bob->userStatus = 0;
    context().sessions.contactStatusChanged("bob");
    settle();

    // The frame keeps its error state and text, and no offline notice is posted for it.
    EXPECT_EQ(frame->state(), TransferFrame::StateError);
    EXPECT_EQ(frame->statusText(), QStringLiteral("Error"));
    EXPECT_TRUE(noticesOf(session).empty());
}

// A sending transfer that broke offers to send what the user picked again: the folder and
// the file, not the folder's files one by one, and only once.
TEST_F(TransferFrameTest, SendAgainSendsTheSameSelectionToTheSamePartner)
{
    // Two files sit under send/docs, one in a subfolder, and one directly under send.
    makeFile(QStringLiteral("send/docs/a.txt"), "a");
    makeFile(QStringLiteral("send/docs/sub/b.txt"), "b");
    makeFile(QStringLiteral("send/c.txt"), "c");
    std::vector<FileInfo> entries;
    for (const char *name : {"docs/a.txt", "docs/sub/b.txt", "c.txt"})
        entries.emplace_back(path(QStringLiteral("send/") + QLatin1String(name)).toStdString(), name, 1, 1700000000,
                             false);
    // The three entries carry relative paths, and Send again is expected to rebuild the user's
    // original pick from them.
    FTSession *session = startSending(entries);
    TransferFrame *frame = session->frame();
    // The button is not created while the transfer is still going.
    EXPECT_EQ(frame->findChild<QPushButton *>(QStringLiteral("SendAgain")), nullptr) << "only once it failed";

    frame->setError();
    auto *again = frame->findChild<QPushButton *>(QStringLiteral("SendAgain"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), QStringLiteral("Send again"));
    EXPECT_TRUE(again->isEnabled());
    again->click();
    // The click starts one folder walk for bob over the docs folder and c.txt, so the two files
    // under docs come back as their top folder, not one by one.
    ASSERT_EQ(indexings.size(), 1u);
    EXPECT_EQ(indexings[0].recipients, QStringList{QStringLiteral("bob")});
    EXPECT_EQ(indexings[0].paths, (QStringList{path(QStringLiteral("send/docs")), path(QStringLiteral("send/c.txt"))}));
    // After one click the button is disabled, and a second click starts no walk.
    EXPECT_FALSE(again->isEnabled());
    again->click();
    EXPECT_EQ(indexings.size(), 1u);
}

TEST_F(TransferFrameTest, SendAgainWaitsForThePartnerAndIsNeverOfferedToTheReceiver)
{
    FTSession *session = startSending(makeEntries({100}));
    // The file is made on disk after the session starts, so Send again can find it when clicked.
    makeFile(QStringLiteral("send/file0.txt"), "x");
    TransferFrame *frame = session->frame();
    bob->userStatus = 0;
    context().sessions.contactStatusChanged("bob");
    settle();
    ASSERT_EQ(frame->state(), TransferFrame::StateOffline);
    auto *again = frame->findChild<QPushButton *>(QStringLiteral("SendAgain"));
    ASSERT_NE(again, nullptr);
    // The button exists once the transfer is offline but stays disabled until the partner comes
    // back online.
    EXPECT_FALSE(again->isEnabled()) << "the partner is offline";
    bob->userStatus = 1;
    context().sessions.contactStatusChanged("bob");
    settle();
    EXPECT_TRUE(again->isEnabled());
    again->click();
    // For this single file the click goes straight to a sending for bob with the one entry, rather
    // than to a folder walk.
    ASSERT_EQ(sendings.size(), 1u);
    EXPECT_EQ(sendings[0].partnerId, "bob");
    ASSERT_EQ(sendings[0].entries.size(), 1u);
    EXPECT_EQ(sendings[0].entries[0].relativePath, "file0.txt");

    FTSession *receiving = startReceiving(makeEntries({100}, QStringLiteral("in")));
    ASSERT_NE(receiving, nullptr);
    receiving->frame()->setError();
    // A receiving frame gets no Send again button even after an error.
    EXPECT_EQ(receiving->frame()->findChild<QPushButton *>(QStringLiteral("SendAgain")), nullptr);
}

TEST_F(TransferFrameTest, CompletionReadsCompletedOrCompletedWithErrors)
{
    for (const bool withError : {false, true}) {
        SCOPED_TRACE(withError);
        FTSession *session = startSending(makeEntries({100, 200}));
        TransferFrame *frame = session->frame();
        frame->setTransferring();
        // Both runs send the same 100- and 200-byte files; only the second file's fate differs.
        sendTwoFiles(session, withError);

        EXPECT_EQ(frame->state(), TransferFrame::StateCompleted);
        EXPECT_EQ(frame->statusText(), withError ? QStringLiteral("Completed with errors") : QStringLiteral("Completed"));
        // Mended: a transfer with a failed file was recorded as "Sending files completed".
        EXPECT_EQ(noticesOf(session), std::vector<std::string>{withError ? "Sending files to Bob: Completed with errors"
                                                                         : "Sending files completed"});
        EXPECT_NE(frame->findChild<QPushButton *>(QStringLiteral("Locate")), nullptr);
        EXPECT_TRUE(frame->findChild<QPushButton *>(QStringLiteral("Pause"))->isHidden());
        // A failed file never counts as transferred.
        EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("lblReceivedDataSize"))->text(),
                  withError ? QStringLiteral("100 bytes") : QStringLiteral("300 bytes"));
        if (withError) {
            // The row of an entry that cannot be sent says why.
            const QTreeWidgetItem *row = tree(frame)->topLevelItem(1);
            EXPECT_TRUE(row->toolTip(0).startsWith(QStringLiteral("This item cannot be sent"))) << row->toolTip(0).toStdString();
            EXPECT_EQ(row->text(2), QStringLiteral("Error"));
        }
    }
}

TEST_F(TransferFrameTest, AutoCloseClosesACompletedTransferUnlessAFileFailed)
{
    // With sendAutoClose on, every new frame starts with its auto-close box checked.
    context().settings.sendAutoClose = true;
    for (const bool withError : {false, true}) {
        SCOPED_TRACE(withError);
        FTSession *session = startSending(makeEntries({10, 20}));
        QPointer<TransferFrame> frame = session->frame();
        ASSERT_TRUE(frame->findChild<QCheckBox *>(QStringLiteral("chkAutoClose"))->isChecked());
        frame->setTransferring();
        sendTwoFiles(session, withError);
        settle();

        // A failed file keeps the frame open and hides the auto-close box; otherwise the frame is
        // deleted after settle, and neither case asks a question.
        if (withError) {
            ASSERT_FALSE(frame.isNull());
            EXPECT_TRUE(frame->findChild<QCheckBox *>(QStringLiteral("chkAutoClose"))->isHidden());
        } else {
            EXPECT_TRUE(frame.isNull());
        }
        EXPECT_TRUE(questions.isEmpty());
    }
}

TEST_F(TransferFrameTest, ChatNoticeIsPostedOncePerFrame)
{
    FTSession *session = startSending(makeEntries({100}));
    TransferFrame *frame = session->frame();
    frame->setAborted();
    // A language change between the endings must not repost the notice, and neither may a second
    // abort or a later rejection; only the first ending is recorded.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(frame, &languageChange);
    frame->setAborted();
    frame->setRejected();

    EXPECT_EQ(noticesOf(session), std::vector<std::string>{"Sending files aborted"});
}

TEST_F(TransferFrameTest, ReceivingFrameConnectsThenCompletesWithItsNotice)
{
    FTSession *session = startReceiving(makeEntries({10, 20}));
    ASSERT_NE(session, nullptr);
    TransferFrame *frame = session->frame();
    ASSERT_NE(frame, nullptr);
    // Before a connection, a receiving frame reads "Connecting..." in both its status and its
    // headline.
    EXPECT_EQ(frame->statusText(), QStringLiteral("Connecting..."));
    EXPECT_EQ(headline(frame), QStringLiteral("Receiving files from Bob (Connecting...)"));

    connect(session);
    settle();
    EXPECT_EQ(frame->state(), TransferFrame::StateTransferring);
    // After connect and settle the frame is transferring, and completing both files posts the
    // completed notice exactly once.
    completeFiles(session, {fileOf(session, 0), fileOf(session, 1)});

    EXPECT_EQ(frame->statusText(), QStringLiteral("Completed"));
    const std::vector<std::string> notices = noticesOf(session);
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "Receiving files completed"), 1);
}

TEST_F(TransferFrameTest, TheToolTipSaysWhetherAndToWhomTheTransferIsEncrypted)
{
    // An empty fingerprint stands for a connection without end-to-end encryption; any other is
    // named in the tool tip.
    const struct {
        std::string fingerprint;
        QString line;
    } cases[] = {
        {"", QStringLiteral("Not end-to-end encrypted")},
        {"AB:01:CD", QStringLiteral("End-to-end encrypted to the certificate AB:01:CD")},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.fingerprint);
        FTSession *session = startReceiving(makeEntries({10}));
        ASSERT_NE(session, nullptr);
        TransferFrame *frame = session->frame();
        ASSERT_NE(frame, nullptr);
        auto *info = frame->findChild<QLabel *>(QStringLiteral("TransferInfo"));
        // Before a connection nothing has been sent, so nothing is claimed either way.
        EXPECT_EQ(info->toolTip(), headline(frame));
        // The fingerprint is handed to connect, and the tool tip gains a second line after the
        // headline.
        connect(session, item.fingerprint);
        settle();
        EXPECT_EQ(info->toolTip(), headline(frame) + QLatin1Char('\n') + item.line);
    }
}

// ---- rows and progress

TEST_F(TransferFrameTest, TwoHundredFiftyFilesShareOneOverflowRowWithoutPause)
{
    // 250 equal files give 203 rows: 201 rows of their own for files 0 to 200, a "..." row, and
    // one shared row for every later file.
    std::vector<int64_t> sizes(250, 1000);
    FTSession *session = startConnected(makeEntries(sizes));
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->isStarted());
    TransferFrame *frame = session->frame();
    frame->setCollapsed(false);
    frame->show();
    QTreeWidget *files = tree(frame);

    ASSERT_EQ(files->topLevelItemCount(), 203);
    for (int i = 0; i < 201; ++i)
        ASSERT_EQ(files->topLevelItem(i)->text(0), QStringLiteral("file%1.txt").arg(i));
    EXPECT_EQ(files->topLevelItem(201)->text(0), QStringLiteral("..."));
    QTreeWidgetItem *shared = files->topLevelItem(202);

    FileManager *ordinary = fileOf(session, 3);
    FileManager *late = fileOf(session, 230);
    FileManager *later = fileOf(session, 240);
    // Starting file 3 uses its own row, while file 230 takes the shared row without adding one.
    onEngineThread(
        [&](IFileTransferManagerListener *engine) {
            engine->receivingStarted(ordinary);
            engine->receivingStarted(late);
        },
        session);
    EXPECT_EQ(files->topLevelItemCount(), 203);
    EXPECT_EQ(shared->text(0), QStringLiteral("file230.txt"));

    // A started file in its own row can be paused and is not yet paused, so Pause is enabled and
    // Resume is not.
    requestMenu(frame, files->topLevelItem(3));
    EXPECT_TRUE(menuAction(frame, QStringLiteral("Pause"))->isEnabled());
    EXPECT_FALSE(menuAction(frame, QStringLiteral("Resume"))->isEnabled());

    // The shared row offers neither Pause nor Resume, since it stands for whichever later file
    // holds it.
    requestMenu(frame, shared);
    EXPECT_FALSE(menuAction(frame, QStringLiteral("Pause"))->isEnabled());
    EXPECT_FALSE(menuAction(frame, QStringLiteral("Resume"))->isEnabled());

    // A later start takes the shared row over: it now names file 240, and the row count stays 203.
    onEngineThread([&](IFileTransferManagerListener *engine) { engine->receivingStarted(later); }, session);
    EXPECT_EQ(files->topLevelItemCount(), 203);
    EXPECT_EQ(shared->text(0), QStringLiteral("file240.txt"));
}

// Guards a fault: a verified file that had lost the shared overflow row to a later file was not counted.
TEST_F(TransferFrameTest, VerifiedFilesCountWhetherOrNotTheyKeptTheOverflowRow)
{
    FTSession *session = startConnected(makeEntries(std::vector<int64_t>(250, 1000)));
    ASSERT_NE(session, nullptr);
    TransferFrame *frame = session->frame();
    QTreeWidget *files = tree(frame);
    ASSERT_EQ(files->topLevelItemCount(), 203);
    QTreeWidgetItem *shared = files->topLevelItem(202);
    FileManager *ordinary = fileOf(session, 3);
    FileManager *displaced = fileOf(session, 230);
    FileManager *shown = fileOf(session, 240);
    // All three files are marked verified and full before any event, so each completion can count
    // them.
    for (FileManager *file : {ordinary, displaced, shown}) {
        file->verified = true;
        file->position = file->size;
    }

    onEngineThread(
        [&](IFileTransferManagerListener *engine) {
            for (FileManager *file : {ordinary, displaced, shown})
                engine->receivingStarted(file);
            // File 230 completes after file 240 has taken the shared row from it; a file counts
            // once it completes, whether or not it still holds a row.
            for (FileManager *file : {displaced, shown, ordinary})
                engine->receivingCompleted(file->fileID);
            // A completion heard twice still counts its file once.
            engine->receivingCompleted(displaced->fileID);
        },
        session);

    // Three distinct verified files, even with the duplicate completion, give 3.
    EXPECT_EQ(frame->property("verifiedFiles").toInt(), 3);
    // The rows show what they showed before: the shared row the file it holds.
    EXPECT_EQ(shared->text(0), QStringLiteral("file240.txt"));
    for (QTreeWidgetItem *row : {files->topLevelItem(3), shared}) {
        EXPECT_TRUE(row->toolTip(0).endsWith(QStringLiteral("\nVerified: the content matches the sender's byte for byte")))
            << row->toolTip(0).toStdString();
        EXPECT_EQ(row->text(2), QStringLiteral("100%"));
    }
}

// Ten thousand files started and completed in a flood, their row changes applied in
// batches: the rows, their marks and the end state are those of one change at a time.
TEST_F(TransferFrameTest, TenThousandFilesEndInTheSameRowsAndStates)
{
    // Each of the 10,000 files has 100 bytes; all start and end inside one engine-thread call, so
    // the frame gets the changes as a flood.
    constexpr size_t Files = 10000;
    FTSession *session = startConnected(makeEntries(std::vector<int64_t>(Files, 100)));
    ASSERT_NE(session, nullptr);
    TransferFrame *frame = session->frame();
    QTreeWidget *files = tree(frame);
    ASSERT_EQ(files->topLevelItemCount(), 203);
    constexpr size_t Failing = 7;
    constexpr size_t StillOpen = 150;
    // File 7 fails and file 150 stays open; both fall among the 201 rows of their own, so their
    // marks can be read.
    const std::vector<FileManager *> managers = receiveAllButTwo(session, Failing, StillOpen);

    ASSERT_EQ(files->topLevelItemCount(), 203);
    for (int i = 0; i < 201; ++i) {
        QTreeWidgetItem *row = files->topLevelItem(i);
        ASSERT_EQ(row->text(0), QStringLiteral("file%1.txt").arg(i));
        // Only the failing row is marked failed, and every row except the failing and the open one
        // is marked completed, each completed row reading 100%.
        EXPECT_EQ(flag(row, TransferFrame::RoleFailed), i == static_cast<int>(Failing)) << i;
        EXPECT_EQ(flag(row, TransferFrame::RoleCompleted), i != static_cast<int>(Failing) && i != static_cast<int>(StillOpen))
            << i;
        if (flag(row, TransferFrame::RoleCompleted)) {
            EXPECT_EQ(row->text(2), QStringLiteral("100%")) << i;
        }
    }
    EXPECT_EQ(files->topLevelItem(StillOpen)->text(2), QStringLiteral("0%"));
    EXPECT_EQ(files->topLevelItem(201)->text(0), QStringLiteral("..."));
    QTreeWidgetItem *shared = files->topLevelItem(202);
    // The shared row holds file 9999, the last one started, marked completed.
    EXPECT_EQ(shared->text(0), QStringLiteral("file9999.txt"));
    EXPECT_TRUE(flag(shared, TransferFrame::RoleCompleted));
    // With file 150 still open the transfer is not complete.
    EXPECT_EQ(frame->state(), TransferFrame::StateTransferring);

    FileManager *open = managers[StillOpen];
    onEngineThread(
        [&](IFileTransferManagerListener *engine) {
            open->position = open->size;
            engine->receivingCompleted(open->fileID);
            // Completing the open file and then sending id 0 ends the whole transfer.
            engine->receivingCompleted(0);
        },
        session);
    settle();
    EXPECT_TRUE(flag(files->topLevelItem(StillOpen), TransferFrame::RoleCompleted));
    EXPECT_EQ(frame->state(), TransferFrame::StateCompleted);
    // One file failed: the bar ends where the data did, short of full.
    EXPECT_LT(frame->progressValue(), 1000);
    EXPECT_GT(frame->progressValue(), 990);
}

TEST_F(TransferFrameTest, PausingAFileFromTheMenuMarksItsRow)
{
    FTSession *session = startConnected(makeEntries({1000, 1000}));
    ASSERT_NE(session, nullptr);
    TransferFrame *frame = session->frame();
    frame->setCollapsed(false);
    frame->show();
    // startedFile is asserted non-null, so the row below belongs to a running file the menu can
    // pause.
    ASSERT_NE(startedFile(session, 0), nullptr);
    QTreeWidgetItem *row = tree(frame)->topLevelItem(0);

    requestMenu(frame, row);
    // Triggering Pause marks the row as paused by the local side.
    menuAction(frame, QStringLiteral("Pause"))->trigger();
    EXPECT_TRUE(row->data(0, Qt::UserRole + TransferFrame::RolePausedByLocal).toBool());
    // Asking for the menu again recomputes its actions for the row's new state: Pause is off and
    // Resume on.
    requestMenu(frame, row);
    EXPECT_FALSE(menuAction(frame, QStringLiteral("Pause"))->isEnabled());
    EXPECT_TRUE(menuAction(frame, QStringLiteral("Resume"))->isEnabled());

    menuAction(frame, QStringLiteral("Resume"))->trigger();
    EXPECT_FALSE(row->data(0, Qt::UserRole + TransferFrame::RolePausedByLocal).toBool());
}

TEST_F(TransferFrameTest, EmptyTransferShowsEmptyBarUntilCompletedThenFull)
{
    FTSession *session = startSending(makeEntries({0}));
    TransferFrame *frame = session->frame();
    auto *bar = frame->findChild<QProgressBar *>(QStringLiteral("Sender"));
    ASSERT_NE(bar, nullptr);
    frame->setTransferring();
    FileManager *file = fileOf(session, 0);

    // The single file has size 0 and is completed, but the transfer as a whole is not yet ended.
    onEngineThread(
        [&](IFileTransferManagerListener *engine) {
            engine->sendingStarted(file);
            engine->sendingCompleted(file->fileID);
        },
        session);
    // The progress signal is emitted by hand so that the frame refreshes before the check.
    emit frame->sendingProgress(file->fileID, 0, 0);
    settle();
    // Until the whole transfer ends, an empty transfer leaves both the stored value and the bar at
    // 0 rather than dividing by its size of zero.
    EXPECT_EQ(frame->progressValue(), 0);
    EXPECT_EQ(bar->value(), 0);
    // A file of size 0 reads 100% once complete.
    EXPECT_EQ(tree(frame)->topLevelItem(0)->text(2), QStringLiteral("100%"));

    // Ending the whole transfer moves both the stored value and the bar to 1000.
    onEngineThread([&](IFileTransferManagerListener *engine) { engine->sendingCompleted(0); }, session);
    EXPECT_TRUE(session->isCompleted());
    EXPECT_EQ(frame->progressValue(), 1000);
    EXPECT_EQ(bar->value(), 1000);
}

TEST_F(TransferFrameTest, ProgressMovesBarRowAndSizes)
{
    FTSession *session = startSending(makeEntries({1000, 3000}));
    TransferFrame *frame = session->frame();
    frame->setTransferring();
    FileManager *first = startedFile(session, 0);

    // 500 of 1000 bytes puts the row at 50%; over both files it is 500 of 4000, so the value is
    // 125 thousandths.
    first->ackedPosition = 500;
    emit frame->sendingProgress(first->fileID, 0, 0);
    settle();
    EXPECT_EQ(frame->progressValue(), 125);
    EXPECT_EQ(tree(frame)->topLevelItem(0)->text(2), QStringLiteral("50%"));
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("lblReceivedDataSize"))->text(), QStringLiteral("500 bytes"));
    // 4000 bytes read as 3.9 KB, since 4000 / 1024 is about 3.906.
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("Totalsize"))->text(), QStringLiteral("3.9 KB"));
}

// Mended: a paused frame kept showing the last speed and time left.
TEST_F(TransferFrameTest, WhileNothingMovesSpeedIsZeroAndTimeLeftHidden)
{
    // A 100,000,000-byte file leaves room for many 300,000-byte steps before the file ends.
    FTSession *session = startSending(makeEntries({100000000}));
    TransferFrame *frame = session->frame();
    frame->setTransferring();
    FileManager *file = startedFile(session, 0);
    QLabel *speed = frame->findChild<QLabel *>(QStringLiteral("Speed"));
    QLabel *timeLeft = frame->findChild<QLabel *>(QStringLiteral("Timeleft"));
    const QString still = QStringLiteral("0 bytes/sec");
    // Data moves until a speed is measured: it and the time left show.
    waitForASpeed(frame, [file] { file->ackedPosition = file->ackedPosition + 300000; });
    ASSERT_NE(speed->text(), still);
    EXPECT_FALSE(timeLeft->isHidden());

    // Pausing the whole transfer zeroes the speed and hides the time left at once, without waiting
    // for a sample.
    onEngineThread([&](IFileTransferManagerListener *engine) { engine->sendingPaused(false, true); }, session);
    EXPECT_EQ(speed->text(), still) << "the whole transfer paused: at once";
    EXPECT_TRUE(timeLeft->isHidden());
    // The whole transfer is resumed before the file is paused, so the next check sees the file's
    // own pause.
    onEngineThread([&](IFileTransferManagerListener *engine) { engine->sendingPaused(false, false); }, session);

    // Only the file paused, so nothing moves: the next sample tells.
    onEngineThread([&](IFileTransferManagerListener *engine) { engine->sendingPaused(file->fileID, true, true); }, session);
    // Acknowledged bytes still grow while the file is paused, yet the next sample must show zero
    // speed and hide the time left.
    file->ackedPosition = file->ackedPosition + 300000;
    frame->markDirty();
    QElapsedTimer clock;
    clock.start();
    // The loop waits, up to ten seconds, for both the zero speed and the hidden time left.
    while ((speed->text() != still || !timeLeft->isHidden()) && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(speed->text(), still);
    EXPECT_TRUE(timeLeft->isHidden());
}

// A file continued after what the receiver held: its bar starts there, and those bytes
// never show as speed.
TEST_F(TransferFrameTest, BytesHeldFromBeforeCountAsDoneButNotAsSpeed)
{
    FTSession *session = startSending(makeEntries({100000000}));
    TransferFrame *frame = session->frame();
    frame->setTransferring();
    FileManager *file = fileOf(session, 0);
    // 60,000,000 of 100,000,000 bytes already held gives a value of 600 before any byte moves.
    file->continuedFrom = 60000000;
    file->ackedPosition = 60000000;
    onEngineThread([&](IFileTransferManagerListener *engine) { engine->sendingStarted(file); }, session);
    settle();
    EXPECT_EQ(frame->progressValue(), 600);

    // 1000 bytes move: the next sample shows them, and only them.
    file->ackedPosition = file->ackedPosition + 1000;
    emit frame->sendingProgress(file->fileID, 0, 0);
    QLabel *speed = frame->findChild<QLabel *>(QStringLiteral("Speed"));
    waitForASpeed(frame);
    EXPECT_TRUE(speed->text().endsWith(QStringLiteral(" bytes/sec")) && speed->text() != QStringLiteral("0 bytes/sec"))
        << speed->text().toStdString();
    // The transferred size counts the held bytes: 60,001,000 bytes are 60,001,000 / 1,048,576,
    // about 57.2 MB.
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("lblReceivedDataSize"))->text(), QStringLiteral("57.2 MB"));
}

// Guards a fault: an acknowledgement past the file's end, or announced sizes near the 64-bit
// limit, overflowed the byte counts.
TEST_F(TransferFrameTest, PartnerNumbersBeyondTheFilesNeverOverflow)
{
    FTSession *sending = startSending(makeEntries({1000}));
    TransferFrame *sendingFrame = sending->frame();
    sendingFrame->setTransferring();
    FileManager *acked = startedFile(sending, 0);
    // An acknowledgement at INT64_MAX, far past the 1000-byte file, is held to the file's end: the
    // row reads 100% and the value 1000.
    acked->ackedPosition = INT64_MAX;
    emit sendingFrame->sendingProgress(acked->fileID, 0, 0);
    settle();
    EXPECT_EQ(tree(sendingFrame)->topLevelItem(0)->text(2), QStringLiteral("100%"));
    EXPECT_EQ(sendingFrame->progressValue(), 1000);

    // Three files announced at INT64_MAX each could not be summed in 64 bits; the value must still
    // land between 0 and 1000.
    FTSession *receiving = startReceiving(makeEntries({INT64_MAX, INT64_MAX, INT64_MAX}));
    ASSERT_NE(receiving, nullptr);
    connect(receiving);
    settle();
    TransferFrame *receivingFrame = receiving->frame();
    std::vector<FileManager *> huge{fileOf(receiving, 0), fileOf(receiving, 1), fileOf(receiving, 2)};
    onEngineThread(
        [&](IFileTransferManagerListener *engine) {
            for (FileManager *file : huge) {
                engine->receivingStarted(file);
                file->position = INT64_MAX;
                engine->receivingCompleted(file->fileID);
            }
        },
        receiving);
    // Progress is emitted by hand so the frame recomputes the value from the completed files.
    emit receivingFrame->receivingProgress(0, 0, 0);
    settle();
    EXPECT_GE(receivingFrame->progressValue(), 0);
    EXPECT_LE(receivingFrame->progressValue(), 1000);
}

TEST_F(TransferFrameTest, PieCoversTheWholeCircleAtHundredPercentClockwiseFromNoon)
{
    // On a 16 by 16 icon the centre is at (8, 8); each pixel is tested at its own centre, and only
    // pixels within radius 5.5 must be full green, which leaves the outline's edge out.
    const QSize size(16, 16);
    const QPixmap full = TransferFrame::progressIcon(100, false, size);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Everything well inside the outline, the wedge left of noon included.
            const double dx = x + 0.5 - 8, dy = y + 0.5 - 8;
            if (dx * dx + dy * dy < 5.5 * 5.5) {
                ASSERT_TRUE(isPieGreen(pixel(full, x, y))) << x << "," << y;
            }
        }
    }

    const QPixmap half = TransferFrame::progressIcon(50, false, size);
    // At 50%, drawn clockwise from noon, the right half (11, 8) is green and the left (4, 8) is
    // empty.
    EXPECT_TRUE(isPieGreen(pixel(half, 11, 8)));
    EXPECT_EQ(pixel(half, 4, 8).alpha(), 0);

    const QPixmap quarter = TransferFrame::progressIcon(25, false, size);
    // At 25% only the upper right quarter is filled: (11, 4) is green and (11, 11) below it is
    // empty.
    EXPECT_TRUE(isPieGreen(pixel(quarter, 11, 4)));
    EXPECT_EQ(pixel(quarter, 11, 11).alpha(), 0);

    // At 0% without an outline every pixel is transparent; with one the centre stays empty while
    // the edge at (0, 8) is drawn.
    const QPixmap none = TransferFrame::progressIcon(0, false, size);
    const QPixmap outline = TransferFrame::progressIcon(0, true, size);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(pixel(none, x, y).alpha(), 0);
    EXPECT_EQ(pixel(outline, 8, 8).alpha(), 0);
    EXPECT_GT(pixel(outline, 0, 8).alpha(), 0);
}

// ---- virus scan results

TEST_F(TransferFrameTest, InfectedFileIsRenamedAndMarked)
{
    FTSession *session = startConnected(makeEntries({4}));
    ASSERT_NE(session, nullptr);
    TransferFrame *frame = session->frame();
    completeFiles(session, {fileOf(session, 0)});
    QTreeWidgetItem *row = tree(frame)->topLevelItem(0);
    // The row's RoleFullPath gives the received file's path on disk, which the scan result names.
    const QString received = row->data(0, Qt::UserRole + TransferFrame::RoleFullPath).toString();
    {
        // Content is written to the path, so there is a file on disk for the rename to move.
        QFile content(received);
        ASSERT_TRUE(content.open(QIODevice::WriteOnly));
        content.write("evil");
    }

    // An infected result, followed by the end of the scan, renames the file with the ".!virus"
    // suffix, updates the row's path, marks the row infected and shows the notice label.
    frame->onScanFileCompleted(received, true);
    frame->onAllFilesScanned();

    EXPECT_TRUE(QFile::exists(received + QStringLiteral(".!virus")));
    EXPECT_FALSE(QFile::exists(received));
    EXPECT_EQ(row->data(0, Qt::UserRole + TransferFrame::RoleFullPath).toString(), received + QStringLiteral(".!virus"));
    EXPECT_TRUE(row->data(0, Qt::UserRole + TransferFrame::RoleInfected).toBool());
    EXPECT_FALSE(frame->findChild<QLabel *>(QStringLiteral("lblImportantInfo"))->isHidden());
    EXPECT_EQ(frame->state(), TransferFrame::StateScanCompleted);
    EXPECT_EQ(frame->statusText(), QStringLiteral("Viruses had been detected"));
    // Every Execute button is disabled once a virus was found.
    for (QPushButton *open : frame->findChildren<QPushButton *>(QStringLiteral("Execute")))
        EXPECT_FALSE(open->isEnabled());
}

// ---- opening, locating and dropping

TEST_F(TransferFrameTest, OpenAndLocateOfACompletedSingleFile)
{
    // Without a file manager on a session bus, Locate opens the folder.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The file sent is made under send/, and its path is what Open must hand to the desktop.
    const QString sent = makeFile(QStringLiteral("send/file0.txt"), "abc");
    FTSession *session = startSending(makeEntries({3}));
    TransferFrame *frame = session->frame();
    frame->setTransferring();
    completeFiles(session, {fileOf(session, 0)});
    // DesktopRecorder records each URL the frame asks the desktop to open, in order.
    DesktopRecorder desktop;

    QPushButton *open = nullptr;
    // Of all the Execute buttons, the last one visible within the frame is the one used.
    for (QPushButton *button : frame->findChildren<QPushButton *>(QStringLiteral("Execute")))
        if (button->isVisibleTo(frame))
            open = button;
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("Open"));
    open->click();
    frame->findChild<QPushButton *>(QStringLiteral("Locate"))->click();

    // Open hands over the file's URL first, then Locate the URL of its folder.
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(sent));
    EXPECT_EQ(desktop.opened[1], QUrl::fromLocalFile(QFileInfo(sent).absolutePath()));
}

TEST_F(TransferFrameTest, DroppedFilesGoToThePartner)
{
    FTSession *session = startSending(makeEntries({3}));
    TransferFrame *frame = session->frame();
    const QString extra = makeFile(QStringLiteral("more.txt"), "more");

    // The lambda builds a drop of the given URLs and action and returns whether the frame accepted
    // it.
    auto drop = [frame](const QList<QUrl> &urls, Qt::DropAction action) {
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(5, 5), action, &data, Qt::LeftButton, Qt::NoModifier);
        event.setDropAction(action);
        // Straight to the frame: the application would first look for the widget under the cursor.
        static_cast<QObject *>(frame)->event(&event);
        return event.isAccepted();
    };
    // A path that does not exist is refused, and so is a move of an existing file; neither starts
    // a sending.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(path(QStringLiteral("missing.txt")))}, Qt::CopyAction));
    EXPECT_FALSE(drop({QUrl::fromLocalFile(extra)}, Qt::MoveAction));
    EXPECT_TRUE(sendings.empty());

    // A copy holding one local file and a web URL is accepted, and only the local file is sent, to
    // bob.
    EXPECT_TRUE(drop({QUrl::fromLocalFile(extra), QUrl(QStringLiteral("https://example.org/x"))}, Qt::CopyAction));
    ASSERT_EQ(sendings.size(), 1u);
    EXPECT_EQ(sendings[0].partnerId, "bob");
    ASSERT_EQ(sendings[0].entries.size(), 1u);
    EXPECT_EQ(QString::fromStdString(sendings[0].entries[0].relativePath), QStringLiteral("more.txt"));
}


// The partner's picture once spilled over the border of its frame.
TEST_F(TransferFrameTest, ThePictureStaysInsideItsFrameAtEverySize)
{
    FTSession *session = startSending(makeEntries({100}));
    TransferFrame *frame = session->frame();
    // The call is qualified to name QWidget's window(), the top-level widget that holds the frame.
    QWidget *window = frame->QWidget::window();
    window->show();
    auto *avatar = frame->findChild<QLabel *>(QStringLiteral("Avatar"));
    auto *control = frame->findChild<QFrame *>(QStringLiteral("frmControlFrame"));
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(control, nullptr);
    // A border of nonzero width makes the containment check below exclude it.
    ASSERT_GT(control->frameWidth(), 0);
    for (const QSize size : {QSize(300, 200), QSize(550, 388), QSize(1200, 900)}) {
        window->resize(size);
        settle();
        // contentsRect lies inside the frame's border, so the picture must fit within the border
        // at each size.
        EXPECT_TRUE(control->contentsRect().contains(avatar->geometry())) << size.width() << "x" << size.height();
    }
}

// Right to left the percentage was drawn white on the bar's empty part, and in the
// locale's digits beside the Latin ones of the rest of the frame ("٪١٠٠" beside "100%").
TEST_F(TransferFrameTest, ThePercentageReadsInEitherDirectionWithLatinDigits)
{
    // The default locale is saved so it can be set back after the Arabic one.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        QGuiApplication::setLayoutDirection(direction);
        FTSession *session = startSending(makeEntries({100}));
        TransferFrame *frame = session->frame();
        auto *bar = frame->findChild<QProgressBar *>(QStringLiteral("Sender"));
        ASSERT_NE(bar, nullptr);
        bar->resize(300, 24);
        // One tenth of the maximum must read "10%" in Latin digits under the Arabic locale, in
        // both directions.
        bar->setValue(bar->maximum() / 10);
        EXPECT_EQ(bar->text(), QStringLiteral("10%"));
        const QImage shot = bar->grab().toImage();
        // The text stands in the middle, over the empty part: some of it must be dark.
        int dark = 0;
        // A 40-pixel-wide band at the middle, with 4 pixels left out at top and bottom, is
        // searched for pixels with a gray below 100; more than 10 count as visible dark text.
        for (int y = 4; y < shot.height() - 4; ++y) {
            for (int x = shot.width() / 2 - 20; x < shot.width() / 2 + 20; ++x)
                dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
        }
        EXPECT_GT(dark, 10) << (direction == Qt::RightToLeft ? "right to left" : "left to right");
    }
    QLocale::setDefault(before);
}

// Each side marks a file the partner's digest confirmed, and says so of one whose content
// did not match; a file no digest covered keeps its plain tool tip.
TEST_F(TransferFrameTest, VerifiedAndMismatchedFilesAreMarkedOnEitherSide)
{
    // The same three files run once as sender and once as receiver; file 0 is verified, file 1
    // mismatched and file 2 unchecked.
    for (const bool sending : {true, false}) {
        SCOPED_TRACE(sending ? "sending" : "receiving");
        const std::vector<FileInfo> entries = makeEntries({100, 200, 300});
        FTSession *session = sending ? startSending(entries) : startReceiving(entries);
        TransferFrame *frame = session->frame();
        frame->setTransferring();
        FileManager *verified = fileOf(session, 0);
        FileManager *mismatched = fileOf(session, 1);
        FileManager *unchecked = fileOf(session, 2);
        // The verified mark is set before the events, so the completion counts it.
        verified->verified = true;
        onEngineThread(
            [&](IFileTransferManagerListener *engine) {
                // These two helpers pick the sending or the receiving call, so one body serves
                // both sides.
                const auto started = [&](FileManager *f) { sending ? engine->sendingStarted(f) : engine->receivingStarted(f); };
                const auto completed = [&](uint64_t id) { sending ? engine->sendingCompleted(id) : engine->receivingCompleted(id); };
                for (FileManager *file : {verified, mismatched, unchecked})
                    started(file);
                completed(verified->fileID);
                // The receiver finds the mismatch itself; the sender hears of it.
                if (sending)
                    engine->sendingError(mismatched->fileID, false, IFileTransferManagerListener::ContentMismatch);
                else
                    engine->receivingError(mismatched->fileID, true, IFileTransferManagerListener::ContentMismatch);
                completed(unchecked->fileID);
                completed(0);
            },
            session);

        const QTreeWidgetItem *rows[] = {tree(frame)->topLevelItem(0), tree(frame)->topLevelItem(1),
                                         tree(frame)->topLevelItem(2)};
        EXPECT_TRUE(rows[0]->toolTip(0).endsWith(QStringLiteral("\nVerified: the content matches the sender's byte for byte")))
            << rows[0]->toolTip(0).toStdString();
        EXPECT_TRUE(rows[1]->toolTip(0).endsWith(
            QStringLiteral("\nThe content that arrived did not match the content sent; the file was not kept")))
            << rows[1]->toolTip(0).toStdString();
        EXPECT_EQ(rows[1]->text(2), QStringLiteral("Error"));
        // A file no digest covered gets a tool tip of a single line, with nothing added.
        EXPECT_FALSE(rows[2]->toolTip(0).contains(QLatin1Char('\n'))) << rows[2]->toolTip(0).toStdString();
        // Each side counts exactly one verified and one mismatched file.
        EXPECT_EQ(frame->property("verifiedFiles").toInt(), 1);
        EXPECT_EQ(frame->property("mismatchedFiles").toInt(), 1);
        // A single mismatch is enough to end in "Completed with errors".
        EXPECT_EQ(frame->statusText(), QStringLiteral("Completed with errors"));
    }
}
