// SPDX-License-Identifier: MIT
#include "sessions/sessionregistry.h"

#include "controlmessages.h"
#include "plugincontext.h"
#include "sessions/ftsession.h"
#include "ui/transferdialog.h"
#include "ui/transferframe.h"

#include "pluginapi/imoduleconnection.h"
#include "pluginapi/ipluginhost.h"

#include <QString>

#include <algorithm>
#include <cstring>

// Tearing down the registry is the same as a plugin stop: every registered and retired session
// goes, and then the transfer window.
SessionRegistry::~SessionRegistry()
{
    destroyAll();
}

std::string SessionRegistry::newSessionId()
{
    // A host without a login key, or no host at all, leaves the second field empty, so the id
    // still has its four underscore-separated fields.
    const char *key = context.host ? context.host->loginSessionKey() : nullptr;
    const QString id = QStringLiteral("%1_%2_%3_%4")
                           .arg(QString::fromUtf8(context.currentUser.id()), QString::fromUtf8(key ? key : ""),
                                now().toString(QStringLiteral("yyyyMMddhhmmss")), QString::number(nextNumber));
    // The counter is taken before it is incremented, so the first id of the process ends in "_0",
    // the next in "_1".
    ++nextNumber;
    return id.toStdString();
}

// Binary search over entries, which must stay sorted by id. For ids "a" and "c", looking up "c"
// gives 1, while "b" lands at index 1 and yields ~1 = -2, from which a caller recovers the
// insertion point as ~(-2) = 1. An empty registry gives ~0 = -1.
int SessionRegistry::findSession(const std::string &sessionId) const
{
    // std::string compares bytes as unsigned values, like strcmp.
    const auto place = std::lower_bound(entries.begin(), entries.end(), sessionId,
                                        [](const Entry &entry, const std::string &key) { return entry.id < key; });
    const int index = static_cast<int>(place - entries.begin());
    if (place != entries.end() && place->id == sessionId)
        return index;
    return ~index;
}

FTSession *SessionRegistry::session(const std::string &sessionId) const
{
    const int index = findSession(sessionId);
    // A negative result means the id is absent, and the caller gets null.
    return index >= 0 ? entries[static_cast<size_t>(index)].session : nullptr;
}

FTSession *SessionRegistry::createSession(const IUser *partner, const std::string &sessionId)
{
    // An id that is already registered returns its session unchanged, and the partner argument is
    // then ignored. An entry whose slot is null is filled in place rather than inserted again.
    const int index = findSession(sessionId);
    if (index >= 0 && entries[static_cast<size_t>(index)].session)
        return entries[static_cast<size_t>(index)].session;
    auto *created = new FTSession(partner, sessionId);
    if (index >= 0)
        entries[static_cast<size_t>(index)].session = created;
    else
        entries.insert(entries.begin() + ~index, Entry{sessionId, created});
    return created;
}

FTSession *SessionRegistry::createOutgoingSession(const IUser *partner)
{
    return createSession(partner, newSessionId());
}

void SessionRegistry::startSending(const IUser *partner, const QString &targetFolder,
                                   const std::vector<FileInfo> &files, int32_t totalFilesCount, uint64_t totalSize)
{
    FTSession *created = createOutgoingSession(partner);
    // A new id never matches an existing entry, so this session is always fresh and starts as the
    // sender.
    created->init(true, targetFolder, files, totalFilesCount, totalSize);
}

int SessionRegistry::pendingRequestsOf(const IUser *partner) const
{
    // Only incoming sessions with this partner that are neither accepted nor finished count,
    // meaning requests still waiting for an answer.
    int count = 0;
    for (const Entry &entry : entries) {
        const FTSession *candidate = entry.session;
        if (candidate && isPartnerOf(candidate, partner) && !candidate->isSender() && !candidate->isAccepted()
            && !candidate->isFinished())
            ++count;
    }
    return count;
}

bool SessionRegistry::isPartnerOf(const FTSession *session, const IUser *user)
{
    // A null user or a user without an id is never a partner.
    return user && user->id() && session->partner().id() == std::string(user->id());
}

std::vector<FTSession *> SessionRegistry::registeredSessions() const
{
    // Callers get a copy, so they can loop over it while a session is removed from entries. Null
    // slots are skipped.
    std::vector<FTSession *> sessions;
    sessions.reserve(entries.size());
    for (const Entry &entry : entries) {
        if (entry.session)
            sessions.push_back(entry.session);
    }
    return sessions;
}

bool SessionRegistry::sessionIdsOfUser(const std::string &userId, std::vector<std::string> &ids) const
{
    // The ids are appended to what the caller passed in; the vector is not cleared.
    bool any = false;
    for (const Entry &entry : entries) {
        if (entry.session && userId == entry.session->partner().id()) {
            ids.push_back(entry.id);
            any = true;
        }
    }
    return any;
}

void SessionRegistry::removeSession(const std::string &sessionId)
{
    const int index = findSession(sessionId);
    if (index < 0)
        return;
    FTSession *leaving = entries[static_cast<size_t>(index)].session;
    // The entry is erased before the thread is stopped, so lookups by this id fail from here on,
    // although the session lives on in retired.
    entries.erase(entries.begin() + index);
    if (!leaving)
        return;
    retired.push_back(leaving);
    // The frame goes only once the session's thread has ended, so that the thread never
    // reaches a frame that is being destroyed.
    leaving->stopCommunicator([this, sessionId] {
        if (TransferDialog *window = dialog.data())
            window->removeTransfer(sessionId);
    });
}

// Linear search of the retired list by id; a session that was never retired, or was already
// deleted, is left alone.
void SessionRegistry::deleteRetired(const std::string &sessionId)
{
    const auto found = std::find_if(retired.begin(), retired.end(),
                                    [&sessionId](FTSession *candidate) { return candidate->sessionId() == sessionId; });
    if (found == retired.end())
        return;
    FTSession *leaving = *found;
    retired.erase(found);
    delete leaving;
}

void SessionRegistry::onIncomingRequest(const IUser *partner, const std::string &partnerKey,
                                        const std::string &sessionId, const std::vector<FileInfo> &files,
                                        int32_t totalFilesCount, uint64_t totalSize)
{
    // Without a user id the request cannot be tied to a partner, so it is dropped.
    if (!partner || !partner->id())
        return;
    FTSession *existing = session(sessionId);
    // An id already held by a session with another user is ignored, so it cannot take that user's
    // session over.
    if (existing && !isPartnerOf(existing, partner))
        return;
    // Each waiting request holds a window: a partner gets only so many at once.
    if (!existing && pendingRequestsOf(partner) >= MaxPendingPerPartner) {
        const char *key = context.host ? context.host->loginSessionKey() : nullptr;
        // The refusal is built with our own login key and is sent only when a host exists. No
        // session is created for it.
        const std::string refusal = ControlMessages::buildReply(sessionId, key ? key : "", ReplyCode::Refused);
        if (context.host)
            context.host->sendPluginMessage(partner->id(), refusal.c_str());
        return;
    }
    FTSession *request = createSession(partner, sessionId);
    // A repeated request may renew one still waiting for an answer; it must not turn an
    // accepted transfer, or one of our own sends that happens to carry the id, around.
    if (request->isSender() || request->isAccepted() || request->isFinished())
        return;
    // Re-initialising as a receiver with an empty target renews the waiting request with the
    // partner's latest listing and key.
    request->init(false, QString(), files, totalFilesCount, totalSize);
    request->setPartnerKey(partnerKey);
    request->announceRequest();
}

void SessionRegistry::onResponse(const IUser *from, const std::string &partnerKey, const std::string &sessionId,
                                 ReplyCode reply, const std::string &partnerVersion)
{
    FTSession *target = session(sessionId);
    if (!target || !isPartnerOf(target, from))
        return;
    switch (reply) {
    case ReplyCode::Refused:
        target->onRefused(partnerKey);
        break;
    case ReplyCode::Accepted:
        target->onAccepted(partnerKey);
        break;
    case ReplyCode::VersionMismatch:
        target->onVersionMismatch(partnerVersion);
        // A version mismatch ends the session at once, after it has been told; every other reply
        // leaves the session registered.
        removeSession(sessionId);
        break;
    case ReplyCode::ConnectionFailed:
        target->onConnectionFailedReply();
        break;
    case ReplyCode::CommunicationError:
        target->onCommunicationErrorReply();
        break;
    }
}

void SessionRegistry::onIncomingConnection(const IUser *partner, qelvan::IModuleConnection *connection)
{
    if (!connection)
        return;
    const char *id = connection->sessionId();
    // A connection without a session id is looked up under the empty string, and is closed unless
    // a session with that id exists.
    const std::string sessionId = id ? id : "";
    FTSession *target = session(sessionId);
    // A connection belongs to the partner of a session this side knows; any other would
    // hold its descriptor until shutdown.
    if (!target || !isPartnerOf(target, partner)) {
        connection->close();
        return;
    }
    try {
        target->attachConnection(connection);
    } catch (const qelvan::IModuleConnection::ConnectionException &) {
        // A connection that fails to attach is closed, and its session is retired together with
        // it.
        connection->close();
        removeSession(sessionId);
    }
}

void SessionRegistry::contactChanged(const IUser *user)
{
    for (FTSession *registered : registeredSessions())
        registered->onContactChanged(user);
}

void SessionRegistry::contactPictureChanged(const IUser *user)
{
    for (FTSession *registered : registeredSessions())
        registered->onContactPictureChanged(user);
}

void SessionRegistry::contactStatusChanged(const std::string &userId)
{
    // A session may retire itself; the others are still told.
    for (FTSession *registered : registeredSessions())
        registered->onContactStatusChanged(userId);
}

void SessionRegistry::showRequestDialog(const std::string &sessionId)
{
    if (FTSession *target = session(sessionId))
        target->showRequestDialog();
}

void SessionRegistry::handleNotificationAction(const std::string &sessionId, int action)
{
    if (FTSession *target = session(sessionId))
        target->handleNotificationAction(action);
}

TransferDialog *SessionRegistry::transferDialog()
{
    // The QPointer turns null once the window has deleted itself, so the next call builds a fresh
    // one.
    if (!dialog)
        dialog = new TransferDialog;
    return dialog.data();
}

TransferDialog *SessionRegistry::existingTransferDialog() const
{
    return dialog.data();
}

void SessionRegistry::updateTaskbarProgress()
{
    // Does nothing while no window exists.
    if (TransferDialog *window = dialog.data())
        window->updateTaskbarProgress();
}

void SessionRegistry::destroyAll()
{
    // Both lists are gathered and the containers cleared first, so nothing reached during teardown
    // finds a session through the registry.
    std::vector<FTSession *> leaving = registeredSessions();
    leaving.insert(leaving.end(), retired.begin(), retired.end());
    entries.clear();
    retired.clear();
    // Every frame lets go before any session goes: a frame's last refresh reads all frames
    // of the window, and through them their sessions.
    for (FTSession *session : leaving)
        session->detachFrame();
    for (FTSession *session : leaving)
        delete session;
    // The window goes last, after every session; dialog is reset by hand because the delete
    // bypasses the QPointer's own tracking only in timing, not in effect.
    delete dialog.data();
    dialog = nullptr;
}
