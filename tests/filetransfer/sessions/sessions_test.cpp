// SPDX-License-Identifier: MIT
#include "sessionfixture.h"

#include "pathconvert.h"
#include "ui/requestdialog.h"
#include "transferengine/ftreceiver.h"
#include "transferengine/ftsender.h"
#include "ui/transferframe.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// Converts a Qt path to the string form pathconvert produces; the tests hand that form to the
// partner engine and compare stored paths against it.
std::string libraryPath(const QString &path)
{
    return pathconvert::toLibraryPath(path);
}

// The path is made canonical first, which requires it to exist, so a folder written two ways still
// compares equal to the saved one.
std::string folderOf(const QString &path)
{
    return libraryPath(QFileInfo(path).canonicalFilePath());
}

class SendingSession : public SessionFixture
{
protected:
    // Sends the files, lets the partner accept and starts its receiving engine.
    FTSession *startAccepted(const QStringList &paths, bool partnerPumps = true)
    {
        // The connector must be in place before respond, because accepting makes the plugin open
        // its connection. Without it the host returns null, and the transfer ends as in
        // HostWithoutConnectionEndsWithNotice.
        connectOnRequest();
        FTSession *session = sendToPartner(paths);
        // Returns null at the first step that fails, so callers only need to assert on the result.
        if (!session)
            return nullptr;
        // Reply 1 is an acceptance carrying PartnerKey.
        respond(session->sessionId(), 1);
        std::shared_ptr<MemoryModuleConnection> end = waitPartnerEnd();
        if (!end)
            return nullptr;
        QDir().mkpath(path(QStringLiteral("in")));
        // The target folder is given in library form with a trailing backslash. The third argument
        // is true when more than one path is sent, and partnerPumps false leaves the partner
        // holding still until a test calls setPumping.
        peer = PartnerPeer::receiving(end, libraryPath(path(QStringLiteral("in"))) + "\\", paths.size() > 1,
                                      partnerPumps);
        return session;
    }

    // Waits until the session knows it has started and its engine has sent data.
    bool waitForData(FTSession *session)
    {
        // Both checks are needed: isStarted alone can hold before anything has moved, and our end
        // is null until the host has opened it.
        return waitUntil([this, session] {
            std::shared_ptr<MemoryModuleConnection> end = ourEnd();
            return session->isStarted() && end && end->sentOfType(5) > 0;
        });
    }
};

TEST_F(SendingSession, OneFileCompletesWithNoticesPathAndFrameState)
{
    const QByteArray content = pattern(50000, 'a');
    const QString file = makeFile(QStringLiteral("out/report.txt"), content);
    FTSession *session = sendToPartner({file});
    ASSERT_NE(session, nullptr);
    const std::string id = session->sessionId();
    // Exactly one request went out for this session, naming the file by its bare name rather than
    // its full path.
    EXPECT_EQ(countSent({"command=\"REQUEST_SEND_FILES\"", id, "rel_file_path=\"report.txt\""}), 1);
    ASSERT_NE(session->frame(), nullptr);
    // Until the partner answers, the frame waits for acceptance.
    EXPECT_EQ(session->frame()->state(), TransferFrame::StateWaitingToAccept);

    // Set only now, after the request, because the connection is opened when the acceptance
    // arrives, not when the request is sent.
    connectOnRequest();
    respond(id, 1);
    std::shared_ptr<MemoryModuleConnection> end = waitPartnerEnd();
    ASSERT_TRUE(end);
    QDir().mkpath(path(QStringLiteral("in")));
    peer = PartnerPeer::receiving(end, libraryPath(path(QStringLiteral("in"))) + "\\", false);

    // Both sides must be done: our session completing does not by itself mean the partner has
    // written the file.
    ASSERT_TRUE(waitUntil([&] { return session->isCompleted(); }));
    ASSERT_TRUE(peer->waitFor([](const PartnerPeer::Report &r) { return r.finished; }));
    EXPECT_EQ(readFile(path(QStringLiteral("in/report.txt"))), content);

    // One acceptance opens one connection, addressed with the partner's id and key and this
    // session's id.
    const std::vector<TestHost::ConnectRequest> connects = host.connectRequests();
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].partnerId, PartnerId);
    EXPECT_EQ(connects[0].partnerKey, PartnerKey);
    EXPECT_EQ(connects[0].sessionId, id);
    EXPECT_TRUE(host.hasNotice("Partner accepted your file transfer request"));
    EXPECT_TRUE(host.hasNotice("A file transfer with Partner has been established"));
    // The takeover notice tells the partner's other logins which login took the transfer.
    EXPECT_EQ(countSent({"command=\"RESPONSE_SEND_FILES\"", "login_session_key=\"pk\"", "peer_id=\"100\"",
                         "reply=\"0\""}),
              1);
    // Newline-separated fields: head, text, file count, total bytes, session id and file names.
    // The head for one file differs from the head for several, as the CompletionEvent rows show.
    const std::string event = ":3\nSending file completed\n1\n50000\n" + id + "\nreport.txt";
    EXPECT_TRUE(waitUntil([&] { return hasEvent(event); }));
    // The folder the file was sent from is remembered for the session, both in memory and as an
    // id=folder line in data/paths.dat.
    EXPECT_EQ(context().savedPaths.lookupPath(id), folderOf(path(QStringLiteral("out"))));
    EXPECT_TRUE(readFile(path(QStringLiteral("data/paths.dat")))
                    .contains(QByteArray::fromStdString(id + "=" + folderOf(path(QStringLiteral("out"))) + "\n")));
    EXPECT_TRUE(waitUntil([&] { return session->frame()->state() == TransferFrame::StateCompleted; }));
    // The thread stops after completion is reached, so this waits instead of asserting at once.
    EXPECT_TRUE(waitUntil([&] { return !session->communicator().isRunning(); }));
    EXPECT_TRUE(ourEnd()->isClosed());
}

// One row of the completion event check: the file count and the expected head, count field and
// names field.
struct CompletionCase {
    int files;
    const char *head;
    const char *count;
    const char *names;
};

// Gives gtest a short readable form of a row for failure messages.
void PrintTo(const CompletionCase &row, std::ostream *out)
{
    *out << row.files << " files";
}

class CompletionEvent : public SendingSession, public ::testing::WithParamInterface<CompletionCase>
{
};

TEST_P(CompletionEvent, NamesTheFilesInTheRightForm)
{
    const CompletionCase &row = GetParam();
    QStringList paths;
    // File i holds 100 + i bytes, so every size differs.
    for (int i = 0; i < row.files; ++i)
        paths << makeFile(QStringLiteral("out/f%1.bin").arg(i), pattern(100 + i, 'x'));
    FTSession *session = startAccepted(paths);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(waitUntil([&] { return session->isCompleted(); }));
    // The expected total is the sum of the sizes; for 4 files that is 100 + 101 + 102 + 103 = 406.
    uint64_t total = 0;
    for (int i = 0; i < row.files; ++i)
        total += 100 + i;
    // Same field order as the single-file event, built from the row.
    const std::string event = std::string(row.head) + row.count + "\n" + std::to_string(total) + "\n"
        + session->sessionId() + "\n" + row.names;
    EXPECT_TRUE(waitUntil([&] { return hasEvent(event); })) << event;
}

// One, two and four files list every name joined by ':', while five list the first three and then
// "...". The head switches as soon as there is more than one file.
INSTANTIATE_TEST_SUITE_P(
    Forms, CompletionEvent,
    ::testing::Values(CompletionCase{1, ":3\nSending file completed\n", "1", "f0.bin"},
                      CompletionCase{2, ":1\nSending files completed\n", "2", "f0.bin:f1.bin"},
                      CompletionCase{4, ":1\nSending files completed\n", "4", "f0.bin:f1.bin:f2.bin:f3.bin"},
                      CompletionCase{5, ":1\nSending files completed\n", "5", "f0.bin:f1.bin:f2.bin:..."}),
    [](const ::testing::TestParamInfo<CompletionCase> &info) { return "Files" + std::to_string(info.param.files); });

TEST_F(SendingSession, PartnerRefusesTheRequest)
{
    FTSession *session = sendToPartner({makeFile(QStringLiteral("out/a.txt"), "abc")});
    ASSERT_NE(session, nullptr);
    const std::string id = session->sessionId();
    // Reply 0 refuses. It is handled synchronously, so the frame and session state are checked
    // without waiting.
    respond(id, 0);
    EXPECT_EQ(session->frame()->state(), TransferFrame::StateRejected);
    EXPECT_TRUE(session->isFinished());
    // Even for a refusal, the one RESPONSE_SEND_FILES naming peer 100 with reply 0 is sent.
    EXPECT_EQ(countSent({"command=\"RESPONSE_SEND_FILES\"", "peer_id=\"100\"", "reply=\"0\""}), 1);
    EXPECT_FALSE(session->communicator().isRunning());
    // A refusal opens no connection.
    EXPECT_TRUE(host.connectRequests().empty());
    const std::vector<std::string> removed = host.removedNotifications();
    // The request notification for this session is taken down.
    EXPECT_NE(std::find(removed.begin(), removed.end(), id), removed.end());
    // The frame stays until the user closes it.
    EXPECT_EQ(context().sessions.session(id), session);
}

TEST_F(SendingSession, SecondAcceptanceWithAnotherKeySendsNoSecondTakeoverNotice)
{
    FTSession *session = sendToPartner({makeFile(QStringLiteral("out/a.txt"), "abc")});
    ASSERT_NE(session, nullptr);
    // Two acceptances from different logins of the same partner; only the first one is taken.
    respond(session->sessionId(), 1, "pk");
    respond(session->sessionId(), 1, "pk2");
    // Only one document names peer 100, so the second acceptance sends no notice of its own.
    EXPECT_EQ(countSent({"peer_id=\"100\""}), 1);
    EXPECT_EQ(session->partnerKey(), "pk");
    // No connector is set in this test, so the connection attempt gets null and ends with this
    // notice.
    EXPECT_TRUE(waitUntil([&] { return host.hasNotice("Connection with Partner cannot be established"); }));
    // The second acceptance opens no second connection.
    EXPECT_EQ(host.connectRequests().size(), 1u);
}

TEST_F(SendingSession, VersionMismatchWarnsAndRetiresTheSession)
{
    FTSession *session = sendToPartner({makeFile(QStringLiteral("out/a.txt"), "abc")});
    ASSERT_NE(session, nullptr);
    const std::string id = session->sessionId();
    // Reply 2 with version "1.5" reports a partner whose version is incompatible.
    respond(id, 2, "pk", "1.5");
    // Exactly one warning box was shown, with the application name in its title and both versions
    // in its text.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Tavrin - File transfer"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Your File transfer version is 2.0 but the version of your partner is "
                                            "1.5.\nThese versions are incompatible."));
    // The session leaves the registry at once but lives on as retired until its frame goes.
    EXPECT_EQ(context().sessions.session(id), nullptr);
    // Its frame leaves the window; with it the retired session is destroyed.
    EXPECT_TRUE(waitUntil([&] { return context().sessions.retiredSessions().empty(); }));
}

TEST_F(SendingSession, HostWithoutConnectionEndsWithNotice)
{
    FTSession *session = sendToPartner({makeFile(QStringLiteral("out/a.txt"), "abc")});
    ASSERT_NE(session, nullptr);
    respond(session->sessionId(), 1);
    // No connectOnRequest here, so openModuleConnection returns null. The failure is reported
    // later, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return host.hasNotice("Connection with Partner cannot be established"); }));
    EXPECT_TRUE(session->isFinished());
    // Failing to connect ends the session without it ever counting as started.
    EXPECT_FALSE(session->isStarted());
    EXPECT_EQ(session->frame()->state(), TransferFrame::StateError);
}

TEST_F(SendingSession, ConnectionErrorEndsTheTransferAndTheThreadIdles)
{
    // 3 << 20 is 3,145,728 bytes, and with the partner holding still the transfer cannot finish
    // before the error is injected.
    FTSession *session = startAccepted({makeFile(QStringLiteral("out/big.bin"), pattern(3 << 20, 'b'))}, false);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(waitForData(session));
    // Our next receive fails, which the session reports as a communication error.
    ourEnd()->failNextReceive();
    ASSERT_TRUE(waitUntil([&] { return host.hasNotice("Communication error occurred with Partner."); }));
    EXPECT_EQ(session->frame()->state(), TransferFrame::StateError);
    EXPECT_TRUE(session->isFinished());
    EXPECT_TRUE(ourEnd()->isClosed());
    // The thread idles until it is stopped.
    EXPECT_EQ(session->communicator().state(), FTCommunicator::Idle);
    EXPECT_TRUE(session->communicator().isRunning());
    // Removing the session is what stops the thread. A close count of one shows that the error and
    // the removal together closed our end only once.
    context().sessions.removeSession(session->sessionId());
    EXPECT_FALSE(session->communicator().isRunning());
    EXPECT_EQ(ourEnd()->closes(), 1);
}

TEST_F(SendingSession, PausesThenLocalCancelReachTheEngines)
{
    // 4 << 20 is 4,194,304 bytes.
    const QString big = makeFile(QStringLiteral("out/big.bin"), pattern(4 << 20, 'c'));
    const QString small = makeFile(QStringLiteral("out/small.txt"), "small");
    // The partner holds still, so the transfer cannot end before the cancel.
    FTSession *session = startAccepted({big, small}, false);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(waitForData(session));

    // The pause reaches the partner only while it pumps, so pumping is switched on just long
    // enough for it to report exactly one pause of all files, then switched off again before
    // resuming.
    session->communicator().pauseAll(true);
    peer->setPumping(true);
    ASSERT_TRUE(peer->waitFor([](const PartnerPeer::Report &r) { return r.pausesAll == 1; }));
    peer->setPumping(false);
    session->communicator().pauseAll(false);

    TransferFrame *frame = session->frame();
    ASSERT_NE(frame, nullptr);
    auto *cancel = frame->findChild<QAbstractButton *>(QStringLiteral("Cancel"));
    ASSERT_NE(cancel, nullptr);
    const std::string id = session->sessionId();
    // The cancel goes out while the partner is still, so the transfer cannot end first.
    cancelThenReleaseThePartner(cancel);

    // From the partner's side the cancel came from us, so it is not marked as its own local
    // cancel.
    EXPECT_TRUE(peer->waitFor([](const PartnerPeer::Report &r) { return r.canceled && !r.canceledByLocal; }));
    // Our cancel is announced once, with our own login key and reply 0.
    EXPECT_EQ(countSent({"command=\"RESPONSE_SEND_FILES\"", "login_session_key=\"mykey\"", "reply=\"0\""}), 1);
    EXPECT_TRUE(waitUntil([&] { return hasEvent(":8\nFile transfer has been canceled"); }));
    // A cancelled session leaves the registry straight away.
    EXPECT_EQ(context().sessions.session(id), nullptr);
    // Frame and session go together.
    EXPECT_TRUE(waitUntil([&] { return context().sessions.retiredSessions().empty(); }));
    // Counts events whose text starts with ":8"; exactly one must have been recorded.
    int cancels = 0;
    for (const TestHost::Event &event : host.events())
        cancels += event.text.rfind(":8", 0) == 0 ? 1 : 0;
    EXPECT_EQ(cancels, 1);
}

TEST_F(SendingSession, PartnerCancelsARunningTransfer)
{
    FTSession *session = startAccepted({makeFile(QStringLiteral("out/big.bin"), pattern(3 << 20, 'd'))}, false);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(waitForData(session));
    // Queued for the partner's engine thread: its receiver cancels, and pumping lets that cancel
    // reach us.
    peer->post([](FTSender *, FTReceiver *receiver) { receiver->cancel(); });
    peer->setPumping(true);
    // The partner's plugin also refuses over the plugin channel, and with that the running
    // transfer ends as aborted.
    respond(session->sessionId(), 0);
    EXPECT_EQ(session->frame()->state(), TransferFrame::StateAborted);
    EXPECT_TRUE(session->isFinished());
    EXPECT_TRUE(waitUntil([&] { return !session->communicator().isRunning(); }));
    for (const TestHost::Event &event : host.events())
        EXPECT_NE(event.text.rfind(":8", 0), 0u) << "only the side that cancels records it";
}

TEST_F(SendingSession, PartnerGoingOfflineEndsARunningTransfer)
{
    FTSession *session = startAccepted({makeFile(QStringLiteral("out/big.bin"), pattern(3 << 20, 'e'))}, false);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(waitForData(session));
    // The status change is reported with a copy of the partner, so the plugin sees status 0.
    partner->userStatus = 0;
    TestUser contact = *partner;
    plugin->onUserStatusChanged(&contact);
    // What the partner sent before it left is still read: its end of the transfer may be on
    // the way (mended: a sender that had it waiting ended "offline").
    EXPECT_FALSE(session->isFinished());
    ourEnd()->failNextReceive(); // the partner left: its end of the connection is gone
    // The finished flag, the offline state and the stopped thread must all hold at once.
    EXPECT_TRUE(waitUntil([&] {
        return session->isFinished() && session->frame()->state() == TransferFrame::StateOffline
               && !session->communicator().isRunning();
    }));
    EXPECT_TRUE(host.hasNotice("Partner has gone offline"));
}

TEST_F(SendingSession, TwoErrorsForOneFileCountOnce)
{
    // Two files, so two files must settle before the end handshake.
    FTSession *session = sendToPartner(
        {makeFile(QStringLiteral("out/a.txt"), "a"), makeFile(QStringLiteral("out/b.txt"), "b")});
    ASSERT_NE(session, nullptr);
    // The session is driven as the engine's listener directly, with no connection in place.
    IFileTransferManagerListener *listener = session;
    // Engine reports arrive on the connection thread.
    std::thread engine([listener] {
        // The same file reported twice settles only one file.
        listener->sendingError(7, false, 0);
        listener->sendingError(7, false, 0);
    });
    engine.join();
    EXPECT_EQ(session->doneCount(), 1);
    EXPECT_FALSE(session->isFinished());
    // A different file, so the count reaches two.
    std::thread second([listener] { listener->sendingError(8, true, 0); });
    second.join();
    EXPECT_EQ(session->doneCount(), 2);
    EXPECT_FALSE(session->isFinished()) << "every file settled: the finished handshake ends it";
    std::atomic<bool> reported{false};
    // The end of the transfer waits for the frame, which needs this thread's event loop.
    std::thread last([listener, &reported] {
        // Per the comment above, this call waits on the frame, which needs the main thread's event
        // loop. waitUntil processes those events so the call can return; joining first would block
        // both threads.
        listener->sendingCompleted(0);
        reported = true;
    });
    EXPECT_TRUE(waitUntil([&] { return reported.load(); }));
    last.join();
    EXPECT_TRUE(session->isFinished());
    EXPECT_FALSE(session->isCompleted()) << "a transfer with failed files is never recorded as completed";
}

class ReceivingSession : public SessionFixture
{
protected:
    // Fixed session id shared by every receiving test; notificationAction and connectPartner
    // address the session by it.
    static constexpr const char *Id = "100_pk_20240101000000_0";

    // Answers the dialog's choosers and questions without windows.
    void usePrompts(FTSession *session, const QString &chosen)
    {
        RequestDialog::Prompts prompts;
        // Both choosers return chosen, so one helper serves both Accept and Save as; replacing an
        // existing file is always agreed to.
        prompts.chooseDirectory = [chosen](QWidget *, const QString &, const QString &) { return chosen; };
        prompts.chooseSaveFile = [chosen](QWidget *, const QString &, const QString &) { return chosen; };
        prompts.askReplace = [](QWidget *, const QString &, const QString &) { return true; };
        session->requestDialog()->setPrompts(prompts);
    }

    void notificationAction(int action)
    {
        // Only the session id is set on the note.
        PlainNotification note;
        note.setSessionId(Id);
        plugin->onNotificationAction(&note, action);
    }

    // Delivers the data connection from the partner, whose engine sends sources.
    void connectPartner(const std::vector<FileInfo> &sources, bool partnerPumps = true)
    {
        // Both ends carry Id; the second end goes to the partner's engine.
        auto pair = MemoryModuleConnection::makePair(Id);
        {
            // Stored under endsLock because ourEnd and waitPartnerEnd read these fields.
            std::lock_guard<std::mutex> guard(endsLock);
            ourEndOpened = pair.first;
            partnerEndOpened = pair.second;
        }
        // The partner's engine is set up on its end before the plugin is handed ours.
        peer = PartnerPeer::sending(pair.second, sources, partnerPumps);
        TestUser contact = *partner;
        // Called on this thread, so tests can check isStarted right after it returns.
        plugin->onIncomingConnection(&contact, pair.first.get());
    }

    // The default target: "Received Files" under the docs folder.
    QString receivedFolder() const { return path(QStringLiteral("docs/Received Files")); }
};

TEST_F(ReceivingSession, AnnouncedThenSavedBeforeTheConnectionArrives)
{
    std::vector<FileInfo> sources;
    const QByteArray first = pattern(1000, 'f');
    const QByteArray second = pattern(30000, 'g');
    // partnerFiles fills sources with the partner's copies and returns the entries its request
    // lists: a.txt and the nested sub/b.bin.
    const std::vector<FileInfo> entries = partnerFiles({{QStringLiteral("a.txt"), first},
                                                        {QStringLiteral("sub/b.bin"), second}},
                                                       sources);
    FTSession *session = receiveRequest(Id, entries);
    ASSERT_NE(session, nullptr);
    ASSERT_NE(session->requestDialog(), nullptr);
    usePrompts(session, QString());

    const std::vector<TestHost::Notification> notes = host.notifications();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].sessionId, Id);
    EXPECT_EQ(notes[0].userId, PartnerId);
    // The mask 7 is the OR of the three action ids 1, 2 and 4, which are added in that order.
    EXPECT_EQ(notes[0].actions, 7u);
    EXPECT_EQ(notes[0].actionIds, (std::vector<unsigned>{1, 2, 4}));
    // Listed names once showed the wire's "\\" between folders.
    EXPECT_EQ(notes[0].description, u"Wants to send you files\r\n\r\na.txt\r\nsub/b.bin\r\n");
    const std::vector<TestHost::ChatEvent> posted = host.chatEvents();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted[0].text, "Wants to send you files");
    EXPECT_EQ(posted[0].kind, 1);
    // Exactly one sound was played for the request.
    EXPECT_EQ(host.sounds(), std::vector<std::string>{"plugins/filetransfer/sounds/file_transfer.wav"});

    // Action 1 accepts into the default folder.
    notificationAction(1);
    EXPECT_TRUE(session->isAccepted());
    EXPECT_FALSE(session->isStarted());
    // Accepting answers the partner once, with reply 1 and our login key.
    EXPECT_EQ(countSent({"command=\"RESPONSE_SEND_FILES\"", Id, "login_session_key=\"mykey\"", "reply=\"1\""}), 1);
    ASSERT_NE(session->frame(), nullptr);
    // Accepted but not started: the frame waits for the partner's connection.
    EXPECT_EQ(session->frame()->state(), TransferFrame::StateConnecting);

    connectPartner(sources);
    // For an accepted session, the arriving connection starts the transfer at once.
    EXPECT_TRUE(session->isStarted());
    EXPECT_TRUE(host.hasNotice("A file transfer with Partner has been established"));
    ASSERT_TRUE(waitUntil([&] { return session->isCompleted(); }));
    // Files keep their relative layout under the target folder.
    EXPECT_EQ(readFile(receivedFolder() + QStringLiteral("/a.txt")), first);
    EXPECT_EQ(readFile(receivedFolder() + QStringLiteral("/sub/b.bin")), second);
    // The saved path appears only after completion, so the test waits for it.
    EXPECT_TRUE(waitUntil([&] { return !context().savedPaths.lookupPath(Id).empty(); }));
    EXPECT_EQ(context().savedPaths.lookupPath(Id), folderOf(receivedFolder()));
    EXPECT_TRUE(waitUntil([&] { return session->frame()->state() == TransferFrame::StateCompleted; }));
    EXPECT_TRUE(host.events().empty()) << "the sender alone records a completion";
    EXPECT_TRUE(context().resumeRecords.records().empty()) << "a completed transfer leaves nothing to continue";
}

TEST_F(ReceivingSession, AcceptAfterTheConnectionStartsAtOnce)
{
    std::vector<FileInfo> sources;
    const QByteArray content = pattern(70000, 'h');
    FTSession *session = receiveRequest(Id, partnerFiles({{QStringLiteral("c.bin"), content}}, sources));
    ASSERT_NE(session, nullptr);
    usePrompts(session, QString());
    connectPartner(sources);
    // A connection alone does not start a request that has not been accepted.
    EXPECT_FALSE(session->isStarted());
    // Accepting through the dialog after the connection has arrived starts the transfer straight
    // away.
    session->requestDialog()->onAccept(false);
    EXPECT_TRUE(session->isStarted());
    ASSERT_TRUE(waitUntil([&] { return session->isCompleted(); }));
    EXPECT_EQ(readFile(receivedFolder() + QStringLiteral("/c.bin")), content);
}

TEST_F(ReceivingSession, SaveAsWritesTheSingleFileUnderTheChosenName)
{
    std::vector<FileInfo> sources;
    const QByteArray content = pattern(5000, 'i');
    FTSession *session = receiveRequest(Id, partnerFiles({{QStringLiteral("report.pdf"), content}}, sources));
    ASSERT_NE(session, nullptr);
    QDir().mkpath(path(QStringLiteral("chosen")));
    usePrompts(session, path(QStringLiteral("chosen/copy.pdf")));
    // Action 2 is Save as; with a single file, the chooser's name replaces the sent name.
    notificationAction(2);
    ASSERT_TRUE(session->isAccepted());
    connectPartner(sources);
    ASSERT_TRUE(waitUntil([&] { return session->isCompleted(); }));
    EXPECT_EQ(readFile(path(QStringLiteral("chosen/copy.pdf"))), content);
    // Nothing is written to the default folder.
    EXPECT_FALSE(QFileInfo::exists(receivedFolder() + QStringLiteral("/report.pdf")));
}

TEST_F(ReceivingSession, LocalCancelThroughTheFrameReachesThePartner)
{
    std::vector<FileInfo> sources;
    // 1 << 20 is 1,048,576 bytes, which stays unsent while the partner holds still.
    FTSession *session = receiveRequest(Id, partnerFiles({{QStringLiteral("big.bin"), pattern(1 << 20, 'j')}}, sources));
    ASSERT_NE(session, nullptr);
    usePrompts(session, QString());
    notificationAction(1);
    // The partner holds still until our cancel has gone out.
    connectPartner(sources, false);
    // connectPartner starts the transfer synchronously, since the request was already accepted.
    ASSERT_TRUE(session->isStarted());
    auto *cancel = session->frame()->findChild<QAbstractButton *>(QStringLiteral("Cancel"));
    ASSERT_NE(cancel, nullptr);
    cancelThenReleaseThePartner(cancel);
    // As in the sending case, the partner sees the cancel as coming from us, not as its own.
    EXPECT_TRUE(peer->waitFor([](const PartnerPeer::Report &r) { return r.canceled && !r.canceledByLocal; }));
    EXPECT_EQ(countSent({"command=\"RESPONSE_SEND_FILES\"", "login_session_key=\"mykey\"", "reply=\"0\""}), 1);
    EXPECT_TRUE(waitUntil([&] { return hasEvent(":8\nFile transfer has been canceled"); }));
    EXPECT_EQ(context().sessions.session(Id), nullptr);
    EXPECT_TRUE(context().resumeRecords.records().empty()) << "a cancelled transfer is not continued";
}

// Each file is recorded as it starts, so that a host killed at any point leaves its partner's
// files recorded; a broken connection keeps them.
TEST_F(ReceivingSession, ABrokenTransferLeavesItsFilesRecordedForThePartner)
{
    std::vector<FileInfo> sources;
    const QByteArray small = pattern(1000, 'k');
    const std::vector<FileInfo> entries = partnerFiles({{QStringLiteral("a.txt"), small},
                                                        {QStringLiteral("sub/big.bin"), pattern(1 << 20, 'l')}},
                                                       sources);
    FTSession *session = receiveRequest(Id, entries);
    ASSERT_NE(session, nullptr);
    usePrompts(session, QString());
    notificationAction(1);
    connectPartner(sources, false);
    // The whole small file and three chunks of the big one, then the partner holds still.
    peer->post([](FTSender *engine, FTReceiver *) { engine->sendPump(4); });
    const QString bigPart = receivedFolder() + QStringLiteral("/sub/big.bin.part");
    // At least 61,440 bytes (3 × 20480) in the .part file shows the partner's pump has got that
    // far.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(bigPart).size() >= 3 * 20480; }));
    // Guards a test fault: the small file gets its final name off the connection thread, so it may
    // still be "a.txt.part" while the big one grows.
    const QString smallFinal = receivedFolder() + QStringLiteral("/a.txt");
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(smallFinal); }));
    EXPECT_EQ(readFile(smallFinal), small);

    // Resume records key a file by partner id, by target folder in library form with a trailing
    // backslash, and by relative name with backslashes between folders.
    const std::string target = libraryPath(receivedFolder()) + "\\";
    ResumeRecords &records = context().resumeRecords;
    EXPECT_TRUE(records.isRecorded(PartnerId, target, "a.txt"));
    EXPECT_TRUE(records.isRecorded(PartnerId, target, "sub\\big.bin"));

    // Breaking the connection ends the transfer in error but keeps the .part file and the records.
    ourEnd()->failNextReceive();
    ASSERT_TRUE(waitUntil([&] { return session->frame()->state() == TransferFrame::StateError; }));
    EXPECT_TRUE(QFileInfo::exists(bigPart));
    // Read as a host started afresh reads it.
    ResumeRecords afterRestart;
    // A fresh ResumeRecords over the same file sees both entries, and none for a different partner
    // id.
    afterRestart.setFile(records.file());
    EXPECT_TRUE(afterRestart.isRecorded(PartnerId, target, "a.txt"));
    EXPECT_TRUE(afterRestart.isRecorded(PartnerId, target, "sub\\big.bin"));
    EXPECT_FALSE(afterRestart.isRecorded("200", target, "sub\\big.bin"));
}

TEST_F(ReceivingSession, RejectAnswersRecordsAndRetires)
{
    std::vector<FileInfo> sources;
    FTSession *session = receiveRequest(Id, partnerFiles({{QStringLiteral("a.txt"), "a"}}, sources));
    ASSERT_NE(session, nullptr);
    // Action 4 rejects.
    notificationAction(4);
    EXPECT_EQ(countSent({"command=\"RESPONSE_SEND_FILES\"", "login_session_key=\"mykey\"", "reply=\"0\""}), 1);
    // The rejecting side records the ":6" event.
    EXPECT_TRUE(hasEvent(":6\nFile transfer has been rejected"));
    EXPECT_EQ(context().sessions.session(Id), nullptr);
    // Rejection retires the session at once, and the session has no frame.
    EXPECT_EQ(context().sessions.retiredSessions().size(), 1u);
    EXPECT_EQ(session->frame(), nullptr);
}

TEST_F(ReceivingSession, RefusalCarryingOurOwnKeyIsIgnored)
{
    std::vector<FileInfo> sources;
    FTSession *session = receiveRequest(Id, partnerFiles({{QStringLiteral("a.txt"), "a"}}, sources));
    ASSERT_NE(session, nullptr);
    // A refusal carrying our own login key is ignored: the session and its dialog stay.
    respond(Id, 0, host.loginKey);
    EXPECT_EQ(context().sessions.session(Id), session);
    EXPECT_NE(session->requestDialog(), nullptr);
    // Another login took the transfer: this one's request closes.
    respond(Id, 0, "otherlogin");
    EXPECT_EQ(context().sessions.session(Id), nullptr);
    EXPECT_EQ(session->requestDialog(), nullptr);
}

TEST_F(ReceivingSession, PartnerGoingOfflineClosesAPendingRequest)
{
    std::vector<FileInfo> sources;
    FTSession *session = receiveRequest(Id, partnerFiles({{QStringLiteral("a.txt"), "a"}}, sources));
    ASSERT_NE(session, nullptr);
    // The partner goes offline while the request is still pending.
    partner->userStatus = 0;
    TestUser contact = *partner;
    plugin->onUserStatusChanged(&contact);
    EXPECT_TRUE(host.hasNotice("Partner has gone offline"));
    EXPECT_EQ(session->requestDialog(), nullptr);
    EXPECT_EQ(context().sessions.session(Id), nullptr);
    // The session's thread is not left running after the request closes.
    EXPECT_FALSE(session->communicator().isRunning());
}

} // namespace
