// SPDX-License-Identifier: MIT
#include "transferuifixture.h"

#include "messageboxes.h"
#include "ui/transferdialog.h"
#include "ui/transferframe.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QTreeWidget>

#include <atomic>
#include <thread>

// Setting a value marks the progress visible, and setNoProgress hides it. flash is only logged and
// leaves visibility alone.
void RecordingTaskbar::setValue(int value)
{
    log->values.push_back(value);
    log->calls << QStringLiteral("value %1").arg(value);
    log->visible = true;
}

void RecordingTaskbar::setNoProgress()
{
    log->calls << QStringLiteral("no progress");
    log->visible = false;
}

void RecordingTaskbar::flash()
{
    log->calls << QStringLiteral("flash");
}

// The base fixture runs first, and nothing more is done if it failed fatally. Bob is added before
// onLogin. The asker records each question's text and answers with answer, which a test sets
// before the question comes.
void TransferUiFixture::SetUp()
{
    PluginFixture::SetUp();
    if (HasFatalFailure())
        return;
    bob = &host.addUser("bob", u"Bob");
    plugin->onLogin();
    MessageBoxes::setAsker([this](const QString &, const QString &text) {
        questions << text;
        return answer;
    });
}

// The asker is cleared after the base teardown, and settle() then delivers the deferred deletions
// still queued.
void TransferUiFixture::TearDown()
{
    PluginFixture::TearDown();
    MessageBoxes::setAsker({});
    settle();
}

// Entries are named prefix plus index, e.g. "file0.txt", "file1.txt", with local paths under send/
// and one fixed timestamp for all.
std::vector<FileInfo> TransferUiFixture::makeEntries(const std::vector<int64_t> &sizes, const QString &prefix)
{
    std::vector<FileInfo> entries;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const QString name = QStringLiteral("%1%2.txt").arg(prefix).arg(i);
        const QString local = path(QStringLiteral("send/") + name);
        entries.emplace_back(local.toStdString(), name.toStdString(), sizes[i], 1700000000, false);
    }
    return entries;
}

// The total is the unsigned sum of the entry sizes, and the count is narrowed to int32.
FTSession *TransferUiFixture::startSending(const std::vector<FileInfo> &entries)
{
    uint64_t total = 0;
    for (const FileInfo &entry : entries)
        total += static_cast<uint64_t>(entry.size);
    FTSession *session = context().sessions.createOutgoingSession(bob);
    session->init(true, path(QStringLiteral("send")), entries, static_cast<int32_t>(entries.size()), total);
    return session;
}

// The request id ends in nextFileId, a counter shared with fileOf, so ids never repeat within a
// test. Acceptance (action 1) is only sent when the registry made a session; otherwise null is
// returned.
FTSession *TransferUiFixture::startReceiving(const std::vector<FileInfo> &entries)
{
    uint64_t total = 0;
    for (const FileInfo &entry : entries)
        total += static_cast<uint64_t>(entry.size);
    const std::string id = "bob_k2_20240101000000_" + std::to_string(nextFileId++);
    context().sessions.onIncomingRequest(bob, "k2", id, entries, static_cast<int32_t>(entries.size()), total);
    FTSession *session = context().sessions.session(id);
    if (session)
        context().sessions.handleNotificationAction(id, 1);
    return session;
}

// The fixture keeps the connection in connections, so the pointer handed to the session lives
// until the fixture is destroyed.
void TransferUiFixture::connect(FTSession *session, const std::string &fingerprint)
{
    auto connection = std::make_unique<TestConnection>();
    connection->session = session->sessionId();
    connection->fingerprint = fingerprint;
    session->attachConnection(connection.get());
    connections.push_back(std::move(connection));
}

// Ids are 2^32 plus the shared counter, e.g. 4294967298 when nextFileId is 2, so they stay apart
// from request numbers. Only a receiver's file gets a ".part" path next to its local path.
FileManager *TransferUiFixture::fileOf(FTSession *session, size_t i)
{
    FileInfo info = session->entries().at(i);
    info.fileID = (uint64_t{1} << 32) + static_cast<uint64_t>(nextFileId++);
    files.push_back(std::make_unique<FileManager>(info));
    if (!session->isSender())
        files.back()->partPath = info.localPath + ".part";
    return files.back().get();
}

// settle() lets the start that the connection queued reach the frame before the test inspects it.
FTSession *TransferUiFixture::startConnected(const std::vector<FileInfo> &entries)
{
    FTSession *session = startReceiving(entries);
    if (session) {
        connect(session);
        settle();
    }
    return session;
}

// For each file, in this order: started, position moved to the file's size (acked position for a
// sender), completed. Completion with id 0 then ends the whole transfer.
void TransferUiFixture::completeFiles(FTSession *session, const std::vector<FileManager *> &files)
{
    const bool sender = session->isSender();
    onEngineThread(
        [&](IFileTransferManagerListener *engine) {
            for (FileManager *file : files) {
                if (sender) {
                    engine->sendingStarted(file);
                    file->ackedPosition = file->size;
                    engine->sendingCompleted(file->fileID);
                } else {
                    engine->receivingStarted(file);
                    file->position = file->size;
                    engine->receivingCompleted(file->fileID);
                }
            }
            sender ? engine->sendingCompleted(0) : engine->receivingCompleted(0);
        },
        session);
}

// The session itself is the listener. The waiting loop blocks in WaitForMoreEvents, so the empty
// queued call after finished is set is what wakes it to see the flag. The join comes before the
// captured locals go out of scope, and a last processEvents delivers what the engine queued.
void TransferUiFixture::onEngineThread(const std::function<void(IFileTransferManagerListener *)> &events,
                                       FTSession *session)
{
    std::atomic<bool> finished{false};
    std::thread engine([&] {
        events(session);
        finished.store(true);
        // Wakes the waiting loop below.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    });
    while (!finished.load())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    engine.join();
    QCoreApplication::processEvents();
}

// Deferred deletions are not handled by a plain processEvents here, so they are sent explicitly,
// and then whatever those deletions posted is processed.
void TransferUiFixture::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TransferDialog *TransferUiFixture::dialog()
{
    return context().sessions.transferDialog();
}

QTreeWidget *TransferUiFixture::tree(TransferFrame *frame)
{
    return frame->findChild<QTreeWidget *>(QStringLiteral("treeFiles"));
}

QString TransferUiFixture::headline(TransferFrame *frame)
{
    // findChild's result is used directly, so the frame must hold a label with this object name.
    return frame->findChild<QLabel *>(QStringLiteral("TransferInfo"))->text();
}

// Host chat events are filtered by session id and kept in the order the host recorded them.
std::vector<std::string> TransferUiFixture::noticesOf(FTSession *session) const
{
    std::vector<std::string> texts;
    for (const TestHost::ChatEvent &event : host.chatEvents)
        if (event.sessionId == session->sessionId())
            texts.push_back(event.text);
    return texts;
}
