// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FTSession;
class IUser;
class PluginContext;
namespace qelvan {
class IModuleConnection;
}

// Every live transfer of the plugin, by session id. Runs on the user-interface thread.
class SessionRegistry final
{
public:
    explicit SessionRegistry(PluginContext &context) : context(context) {}
    ~SessionRegistry();
    SessionRegistry(const SessionRegistry &) = delete;
    SessionRegistry &operator=(const SessionRegistry &) = delete;

    // "<own id>_<login key>_<YYYYMMDDhhmmss>_<n>", n counting up from 0 in this process.
    std::string newSessionId();
    // A new sending session with partner under a new id.
    FTSession *createOutgoingSession(const IUser *partner);
    // createOutgoingSession, then starts it with the files.
    void startSending(const IUser *partner, const QString &targetFolder, const std::vector<FileInfo> &entries,
                      int32_t totalFilesCount, uint64_t totalSize);

    // Appends the ids of the sessions with that user, in registry order; true if any.
    bool sessionIdsOfUser(const std::string &userId, std::vector<std::string> &ids) const;
    // Retires the session; nothing for an unknown id.
    void removeSession(const std::string &sessionId);

    // A partner asks to send files.
    void onIncomingRequest(const IUser *partner, const std::string &partnerKey, const std::string &sessionId,
                           const std::vector<FileInfo> &entries, int32_t totalFilesCount, uint64_t totalSize);
    // A partner answered a request; version only with reply 2.
    void onResponse(const std::string &partnerKey, const std::string &sessionId, int64_t reply,
                    const std::string &partnerVersion);
    // The host delivers a data connection; one that no session takes is closed.
    void onIncomingConnection(const IUser *partner, qelvan::IModuleConnection *connection);

    // Host events passed to every session.
    void contactChanged(const IUser *user);
    void contactPictureChanged(const IUser *user);
    void contactStatusChanged(const std::string &userId);

    // Host items that name a session.
    void showRequestDialog(const std::string &sessionId);
    void handleNotificationAction(const std::string &sessionId, int action);

    // Destroys every session (plugin shutdown).
    void destroyAll();

    // The clock of newSessionId; local time.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    PluginContext &context;
    int32_t nextNumber = 0;
};
