// SPDX-License-Identifier: MIT
#pragma once

#include "hostedpluginfixture.h"
#include "memorymoduleconnection.h"
#include "partnerpeer.h"

#include "sessions/ftsession.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QAbstractButton;

// The hosted plugin, logged in as "1" (Me) with library paths for the host's folders, with one
// online contact "100" (Partner). The partner's plugin is played by the test: its documents
// go in through onPluginMessage, its engine runs in a PartnerPeer.
class SessionFixture : public HostedPluginFixture
{
protected:
    static constexpr const char *PartnerId = "100";
    static constexpr const char *PartnerKey = "pk";

    void SetUp() override;
    void TearDown() override;

    static QByteArray pattern(int size, char seed);
    static QByteArray readFile(const QString &filePath);

    // The user sends paths to the partner through the plugin's action; returns the session.
    FTSession *sendToPartner(const QStringList &paths);
    // The partner's plugin answers a request of ours.
    void respond(const std::string &sessionId, int reply, const std::string &key = PartnerKey,
                 const std::string &version = std::string());
    // The partner's plugin asks to send entries; returns the announced session.
    FTSession *receiveRequest(const std::string &sessionId, const std::vector<FileInfo> &entries);
    // Entries as a partner's request lists them (relative name and size), and the matching
    // files under "outgoing" for the partner's engine to send.
    std::vector<FileInfo> partnerFiles(const std::vector<std::pair<QString, QByteArray>> &files,
                                       std::vector<FileInfo> &sources);
    // Clicks a frame's Cancel while the partner holds still; the partner takes up its messages
    // again as soon as our cancel has gone out.
    void cancelThenReleaseThePartner(QAbstractButton *cancel);
    // The host hands each connect request one end of a new pair; the other end is kept.
    void connectOnRequest();
    // Processes events until condition holds.
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 20000);

    // Documents sent to the partner that contain every one of the fragments.
    int countSent(const std::vector<std::string> &fragments) const;
    bool hasEvent(const std::string &text) const;

    TestUser *partner = nullptr;
    QStringList chooserResult;
    // The ends of the connection the host opened for us, once it has (processes events).
    std::shared_ptr<MemoryModuleConnection> waitPartnerEnd();
    std::shared_ptr<MemoryModuleConnection> ourEnd();

    std::mutex endsLock;
    std::shared_ptr<MemoryModuleConnection> partnerEndOpened;
    std::shared_ptr<MemoryModuleConnection> ourEndOpened;
    std::unique_ptr<PartnerPeer> peer;
};
