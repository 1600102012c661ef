// SPDX-License-Identifier: MIT
#pragma once

#include "controlcodes.h"
#include "transferengine/fileinfo.h"

#include <QDateTime>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FTSession;
class IUser;
class PluginContext;
class TransferDialog;
namespace qelvan {
class IModuleConnection;
}

// Every live transfer of the plugin, by session id, and the one transfer window. Runs on
// the user-interface thread. A session is registered, then retired, then destroyed once
// its transfer frame has gone (or when the plugin stops).
class SessionRegistry final
{
public:
    // Requests of one partner that may wait for an answer at once; more are refused.
    static constexpr int MaxPendingPerPartner = 10;

    explicit SessionRegistry(PluginContext &context) : context(context) {}
    ~SessionRegistry();
    SessionRegistry(const SessionRegistry &) = delete;
    SessionRegistry &operator=(const SessionRegistry &) = delete;

    // "<own id>_<login key>_<YYYYMMDDhhmmss>_<n>", n counting up from 0 in this process.
    std::string newSessionId();
    // Index of the registered session with that id, or the one's complement of where it
    // would be inserted.
    int findSession(const std::string &sessionId) const;
    // The registered session with that id, or null.
    FTSession *session(const std::string &sessionId) const;
    // The registered session with that id, or a new one for partner.
    FTSession *createSession(const IUser *partner, const std::string &sessionId);
    // A new sending session with partner under a new id.
    FTSession *createOutgoingSession(const IUser *partner);
    // createOutgoingSession, then starts it with the files.
    void startSending(const IUser *partner, const QString &targetFolder, const std::vector<FileInfo> &entries,
                      int32_t totalFilesCount, uint64_t totalSize);

    // Appends the ids of the sessions with that user, in registry order; true if any.
    bool sessionIdsOfUser(const std::string &userId, std::vector<std::string> &ids) const;
    // Retires the session: its transfer ends and its frame leaves the window. Nothing for
    // an unknown id.
    void removeSession(const std::string &sessionId);
    // Destroys the retired session with that id, if there is one.
    void deleteRetired(const std::string &sessionId);

    // A partner asks to send files. An id held by another user, or by a session that no
    // longer waits for an answer, is ignored.
    void onIncomingRequest(const IUser *partner, const std::string &partnerKey, const std::string &sessionId,
                           const std::vector<FileInfo> &entries, int32_t totalFilesCount, uint64_t totalSize);
    // A partner answered a request; version only with VersionMismatch. Anyone but the session's
    // partner is ignored.
    void onResponse(const IUser *from, const std::string &partnerKey, const std::string &sessionId, ReplyCode reply,
                    const std::string &partnerVersion);
    // The host delivers a data connection.
    void onIncomingConnection(const IUser *partner, qelvan::IModuleConnection *connection);

    // Host events passed to every registered session.
    void contactChanged(const IUser *user);
    void contactPictureChanged(const IUser *user);
    void contactStatusChanged(const std::string &userId);

    // Host items that name a session.
    void showRequestDialog(const std::string &sessionId);
    void handleNotificationAction(const std::string &sessionId, int action);

    // The transfer window, made on first use.
    TransferDialog *transferDialog();
    // The transfer window if it exists.
    TransferDialog *existingTransferDialog() const;
    // Lets the window show the transfers' progress; never makes it.
    void updateTaskbarProgress();

    // Destroys every session, then the transfer window (plugin shutdown).
    void destroyAll();

    const std::vector<FTSession *> &retiredSessions() const { return retired; }
    size_t sessionCount() const { return entries.size(); }

    // The clock of newSessionId; local time.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    struct Entry {
        std::string id;
        FTSession *session = nullptr; // owned
    };

    std::vector<FTSession *> registeredSessions() const;
    static bool isPartnerOf(const FTSession *session, const IUser *user);
    int pendingRequestsOf(const IUser *partner) const;

    PluginContext &context;
    int32_t nextNumber = 0;
    // Sorted by id in byte order.
    std::vector<Entry> entries;
    std::vector<FTSession *> retired; // owned
    // It deletes itself when its last frame goes.
    QPointer<TransferDialog> dialog;
};
