// SPDX-License-Identifier: MIT
#include "sessionfixture.h"

#include "controlmessages.h"
#include "messageboxes.h"
#include "pathconvert.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest/QTest>

#include <thread>

void SessionFixture::SetUp()
{
    // prepareHost can fail a fatal assertion that returns only from prepareHost; this check stops
    // SetUp from going on with a half-made host.
    prepareHost();
    ASSERT_FALSE(HasFatalFailure());
    QDir(dir.path()).mkpath(QStringLiteral("docs"));
    // The host gets library paths with backslashes, while the tests read files through Qt paths.
    host.dataFolder = pathconvert::toLibraryPath(path(QStringLiteral("data")));
    host.documents = pathconvert::toLibraryPath(path(QStringLiteral("docs")));
    host.loginKey = "mykey";
    host.self = TestUser("1", u"Me");
    // partner points at the user stored in host.users, as returned by addUser.
    partner = &host.addUser(PartnerId, u"Partner");
    // Every confirmation question is answered yes, so no dialog is left waiting.
    MessageBoxes::setAsker([](const QString &, const QString &) { return true; });

    loadPlugin();
    ASSERT_FALSE(HasFatalFailure());
    plugin->onLogin();
    // Auto-close is off for sending and receiving, so finished sessions are not closed behind the
    // test.
    context().settings.sendAutoClose = false;
    context().settings.receiveAutoClose = false;
    // Received files are not scanned: whatever antivirus this machine has stays out of it.
    context().settings.scanOnComplete = false;
    // The file chooser returns whatever sendToPartner stored in chooserResult.
    context().hooks.chooseFiles = [this](const QStringList &) { return chooserResult; };
}

void SessionFixture::TearDown()
{
    // The base fixture is torn down first; the peer and its pump thread are destroyed after it.
    HostedPluginFixture::TearDown();
    peer.reset();
    // Clears the stubbed asker that SetUp installed.
    MessageBoxes::setAsker({});
}

QByteArray SessionFixture::pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Byte i is seed + 31·i + i/7 truncated to char; for seed 'k' (107), byte 7 is 107 + 217 + 1 =
    // 325, stored as 69, and the i/7 term keeps the bytes from repeating every 256.
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i * 31 + i / 7);
    return bytes;
}

QByteArray SessionFixture::readFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

FTSession *SessionFixture::sendToPartner(const QStringList &paths)
{
    chooserResult = paths;
    TestUser contact = host.users[PartnerId];
    // Counting before and after checks that sendTo made exactly one new session.
    const size_t before = context().sessions.sessionCount();
    plugin->sendTo(&contact, 0);
    std::vector<std::string> ids;
    context().sessions.sessionIdsOfUser(PartnerId, ids);
    if (context().sessions.sessionCount() != before + 1 || ids.empty())
        return nullptr;
    // Ids sort by time and counter; the newest session is the one with the highest counter.
    FTSession *newest = nullptr;
    // Keeps the last sender session in ids order that is neither accepted nor finished; the result
    // is null if none qualifies.
    for (const std::string &id : ids) {
        FTSession *candidate = context().sessions.session(id);
        if (candidate->isSender() && !candidate->isAccepted() && !candidate->isFinished())
            newest = candidate;
    }
    return newest;
}

void SessionFixture::respond(const std::string &sessionId, int reply, const std::string &key,
                             const std::string &version)
{
    // Builds the partner's reply as the plugin message it would send; the version attribute is
    // added only when version is not empty.
    std::string document = "<xml command=\"RESPONSE_SEND_FILES\" session_id=\"" + sessionId + "\" login_session_key=\""
        + key + "\" reply=\"" + std::to_string(reply) + "\"";
    if (!version.empty())
        document += " version=\"" + version + "\"";
    document += "/>";
    TestUser contact = host.users[PartnerId];
    plugin->onPluginMessage(&contact, document.c_str());
}

FTSession *SessionFixture::receiveRequest(const std::string &sessionId, const std::vector<FileInfo> &entries)
{
    // The total is the sum of the entries' sizes, passed to buildRequest together with the count.
    uint64_t total = 0;
    for (const FileInfo &entry : entries)
        total += static_cast<uint64_t>(entry.size);
    const std::string document = ControlMessages::buildRequest(sessionId, PartnerKey, entries, entries.size(), total);
    TestUser contact = host.users[PartnerId];
    plugin->onPluginMessage(&contact, document.c_str());
    // Null if the plugin did not create the session.
    return context().sessions.session(sessionId);
}

std::vector<FileInfo> SessionFixture::partnerFiles(const std::vector<std::pair<QString, QByteArray>> &files,
                                                   std::vector<FileInfo> &sources)
{
    std::vector<FileInfo> entries;
    for (const auto &file : files) {
        // Each file is written under outgoing/ and listed twice: sources holds its full and
        // relative library paths, and entries holds only the relative path, size and time for the
        // request.
        const QString source = makeFile(QStringLiteral("outgoing/") + file.first, file.second);
        // The time is read from the file just written, in seconds since the epoch, so the listed
        // time matches the file on disk.
        const int64_t modified = QFileInfo(source).lastModified().toSecsSinceEpoch();
        sources.emplace_back(pathconvert::toLibraryPath(source), pathconvert::toLibraryPath(file.first),
                             file.second.size(), modified, false);
        FileInfo listed;
        listed.relativePath = pathconvert::toLibraryPath(file.first);
        listed.size = file.second.size();
        listed.modifiedTime = modified;
        entries.push_back(listed);
    }
    return entries;
}

void SessionFixture::cancelThenReleaseThePartner(QAbstractButton *cancel)
{
    std::shared_ptr<MemoryModuleConnection> end = ourEnd();
    // The click runs on this thread, so a second thread waits for our end's first packet of type
    // 128 and only then resumes the partner; join waits for it.
    std::thread release([&] {
        while (end->sentOfType(128) == 0)
            std::this_thread::yield();
        peer->setPumping(true);
    });
    cancel->click();
    release.join();
}

void SessionFixture::connectOnRequest()
{
    // Each connect request gets a fresh pair; holding both shared pointers here keeps the raw end
    // returned to the plugin alive, and endsLock lets other threads read them.
    host.setConnector([this](const TestHost::ConnectRequest &request) -> qelvan::IModuleConnection * {
        auto pair = MemoryModuleConnection::makePair(request.sessionId);
        std::lock_guard<std::mutex> guard(endsLock);
        ourEndOpened = pair.first;
        partnerEndOpened = pair.second;
        return pair.first.get();
    });
}

std::shared_ptr<MemoryModuleConnection> SessionFixture::waitPartnerEnd()
{
    std::shared_ptr<MemoryModuleConnection> end;
    // Polls until the connector has stored a partner end; if waitUntil times out, null is
    // returned.
    waitUntil([&] {
        std::lock_guard<std::mutex> guard(endsLock);
        end = partnerEndOpened;
        return end != nullptr;
    });
    return end;
}

std::shared_ptr<MemoryModuleConnection> SessionFixture::ourEnd()
{
    std::lock_guard<std::mutex> guard(endsLock);
    return ourEndOpened;
}

bool SessionFixture::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // qWaitFor keeps processing Qt events while it polls, so queued signals are still delivered
    // during the wait.
    return QTest::qWaitFor(condition, timeoutMs);
}

int SessionFixture::countSent(const std::vector<std::string> &fragments) const
{
    int count = 0;
    for (const TestHost::Message &message : host.messages()) {
        // A message counts only if it went to the partner and contains every fragment; an empty
        // list matches every message to the partner.
        bool all = message.userId == PartnerId;
        for (const std::string &fragment : fragments)
            all = all && message.document.find(fragment) != std::string::npos;
        count += all ? 1 : 0;
    }
    return count;
}

bool SessionFixture::hasEvent(const std::string &text) const
{
    for (const TestHost::Event &event : host.events()) {
        // Needs an exact text match with one of the recorded events.
        if (event.text == text)
            return true;
    }
    return false;
}
